#pragma once

#include <QAction>
#include <QApplication>
#include <QTest>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {

// A started editor with the Gujarati table and the Gopika font (and its manifest) the build
// made, its window active.
class GujaratiEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        const QString appDir = QStringLiteral(TAVILKORA_APP_DIR);
        for (const char* name : {"gujarati1.fi", "fonts/Gopika.ttf", "fonts/Gopika.manifest.tsv"}) {
            const QString to = folder.path(QLatin1String(name));
            QFile::remove(to);
            ASSERT_TRUE(QFile::copy(appDir + '/' + QLatin1String(name), to)) << name;
        }
        ASSERT_TRUE(start());
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    }

    MainWindow& w() { return app->window(); }

    // Replaces the text as a document just read would hold it, and refreshes the output.
    void showInOutputPane(const QString& text) {
        app->setInputText(text);
        app->documents().setModified(false);
        part<QAction>(w(), "refreshMenuAction")->trigger();
        ASSERT_TRUE(w().outputPane()->isVisible());
    }
};

}  // namespace tavilkora::testing
