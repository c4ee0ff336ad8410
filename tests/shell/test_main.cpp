#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // Listing the tests (CTest's discovery) runs without the tests' environment: no display is
    // ever needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // An editor built without an explicit autosave folder writes into the user's data folder:
    // never the real one from a test.
    const QTemporaryDir userData;
    if (!userData.isValid()) return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(userData.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
