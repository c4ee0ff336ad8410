/*
 * Keeps the window's remembered state in an INI file, one key for each field of WindowPreferences.
 * Reading starts from the struct's defaults and replaces a field only as the file allows, while
 * writing stores every field and reports whether that worked. Both functions share the key names
 * below, so a renamed key loses the value users have already stored.
 */
#include "shell/window_preferences.h"

#include <QSettings>

namespace tavilkora {

namespace {

const QString kLayoutKey = QStringLiteral("window/layout");
const QString kLivePreviewKey = QStringLiteral("window/livePreview");
const QString kSplitterKey = QStringLiteral("window/splitter");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kZoomKey = QStringLiteral("output/zoom");
const QString kFitWidthKey = QStringLiteral("output/fitPageWidth");
const QString kSingle = QStringLiteral("single");
const QString kSideBySide = QStringLiteral("side-by-side");

}  // namespace

WindowPreferences readWindowPreferences(const QString& path) {
    WindowPreferences prefs;
    if (path.isEmpty()) return prefs;
    const QSettings file(path, QSettings::IniFormat);
    if (file.value(kLayoutKey).toString() == kSingle) prefs.layout = PaneLayout::Single;
    prefs.livePreview = file.value(kLivePreviewKey, true).toBool();
    prefs.splitterState = file.value(kSplitterKey).toByteArray();
    prefs.windowGeometry = file.value(kGeometryKey).toByteArray();
    bool isNumber = false;
    const double zoom = file.value(kZoomKey, 1.0).toDouble(&isNumber);
    // Text that is no number, zero and negative values all leave the default factor of 1.0. No
    // upper limit is applied here.
    if (isNumber && zoom > 0) prefs.outputZoom = zoom;
    prefs.fitPageWidth = file.value(kFitWidthKey, false).toBool();
    return prefs;
}

bool writeWindowPreferences(const WindowPreferences& prefs, const QString& path) {
    if (path.isEmpty()) return false;
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kLayoutKey, prefs.layout == PaneLayout::Single ? kSingle : kSideBySide);
    file.setValue(kLivePreviewKey, prefs.livePreview);
    file.setValue(kSplitterKey, prefs.splitterState);
    file.setValue(kGeometryKey, prefs.windowGeometry);
    file.setValue(kZoomKey, prefs.outputZoom);
    file.setValue(kFitWidthKey, prefs.fitPageWidth);
    // QSettings would otherwise put off the writing until later, and the status read next would
    // not yet show a failure to write.
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace tavilkora
