// tavilkora-helphtml: writes "gujhelp.htm", the help pages as one page a browser can print: the
// general notes, the three charts and the examples. The charts are embedded as PNG images, so
// the page needs no other file.
//
// usage: tavilkora-helphtml --out FILE --notes TEXT --examples TEXT
//                           [--chart TITLE=BITMAP]...
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Every failure in main goes through here, so usage errors and file errors alike give status 1.
int fail(const QString& text) {
    std::fprintf(stderr, "tavilkora-helphtml: %s\n", text.toLocal8Bit().constData());
    return 1;
}

// Escapes the double quote as well as the angle brackets and the ampersand, so the result fits
// both in element text and inside the quoted alt attribute.
QString escape(const QString& text) {
    return text.toHtmlEscaped();
}

// The help text files are plain text, one byte per character; they are ASCII in practice and
// read as Latin-1 here, with CR LF, CR or LF line ends.
bool readText(const QString& path, QString& text, QString& error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + f.errorString();
        return false;
    }
    // Latin-1 maps each byte to one character, so this step cannot fail whatever the file holds.
    text = QString::fromLatin1(f.readAll());
    // CR LF must go before the lone CR: the other way round, each CR LF would become two line
    // feeds and the text would gain blank lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // After this only LF is left as a line end, which is why the trimming of the end looks for
    // nothing else.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return true;
}

// Reads the bitmap and encodes it again in memory. size is set only on success; error is set only
// on failure.
bool pngOf(const QString& path, QByteArray& png, QSize& size, QString& error) {
    QImageReader reader(path, "bmp");
    const QImage image = reader.read();
    if (image.isNull()) {
        error = path + QStringLiteral(": ") + reader.errorString();
        return false;
    }
    // The buffer writes straight into the caller's png, so nothing has to be copied out at the
    // end.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name whose ending could tell it.
    if (!image.save(&buffer, "PNG")) {
        error = path + QStringLiteral(": cannot encode as PNG");
        return false;
    }
    size = image.size();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QString out;
    QString notesPath;
    QString examplesPath;
    std::vector<std::pair<QString, QString>> charts;  // title, bitmap
    // Each option takes a value, so the arguments are read in pairs. The test for a value comes
    // before the name is looked at, so an unknown option standing last is reported as lacking one.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (i + 1 >= argc) return fail(QStringLiteral("%1 needs a value").arg(arg));
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (arg == QLatin1String("--out")) {
            out = value;
        } else if (arg == QLatin1String("--notes")) {
            notesPath = value;
        } else if (arg == QLatin1String("--examples")) {
            examplesPath = value;
        } else if (arg == QLatin1String("--chart")) {
            // Splits at the first "=", so a path may contain one but a title may not. Position 0
            // is refused along with no "=" at all, since the title would be empty.
            const qsizetype eq = value.indexOf(QLatin1Char('='));
            if (eq <= 0) return fail(QStringLiteral("--chart takes TITLE=BITMAP"));
            // Charts appear on the page in the order given on the command line.
            charts.emplace_back(value.left(eq), value.mid(eq + 1));
        } else {
            return fail(QStringLiteral("unknown option %1").arg(arg));
        }
    }
    if (out.isEmpty() || notesPath.isEmpty() || examplesPath.isEmpty())
        return fail(
            QStringLiteral("usage: --out FILE --notes TEXT --examples TEXT "
                           "[--chart TITLE=BITMAP]..."));

    QString error;
    QString notes;
    QString examples;
    // The second file is not read when the first fails, so error describes the first failure.
    if (!readText(notesPath, notes, error) || !readText(examplesPath, examples, error))
        return fail(error);

    // The whole page is built in memory and the output is opened only at the end, so an input that
    // cannot be read leaves an existing page untouched.
    QString html;
    html += QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Tavilkora help: Gujarati</title>\n"
        "<meta name=\"generator\" content=\"tavilkora-helphtml\">\n<style>\n"
        "body { font-family: sans-serif; margin: 2em; }\n"
        "pre { font-size: 11pt; line-height: 1.3; }\n"
        "h2 { border-bottom: 1px solid #888; }\n"
        ".chart { page-break-before: always; break-before: page; }\n"
        ".chart img { max-width: 100%; image-rendering: pixelated; }\n"
        "@media print { body { margin: 0; } }\n"
        "</style>\n</head>\n<body>\n"
        "<h1>Tavilkora help: typing Gujarati</h1>\n");
    html += QStringLiteral("<h2>General notes</h2>\n<pre>") + escape(notes) +
            QStringLiteral("</pre>\n");
    for (const auto& [title, path] : charts) {
        QByteArray png;
        QSize size;
        if (!pngOf(path, png, size, error)) return fail(error);
        // The arg calls apply only to the literal just before them. The title and the image data
        // are joined with +, so a "%1" in a title is not taken for a place to fill in.
        html += QStringLiteral("<div class=\"chart\">\n<h2>") + escape(title) +
                QStringLiteral("</h2>\n<img alt=\"") + escape(title) +
                QStringLiteral(" chart\" width=\"%1\" height=\"%2\" src=\"data:image/png;base64,")
                    .arg(size.width())
                    .arg(size.height()) +
                QString::fromLatin1(png.toBase64()) + QStringLiteral("\">\n</div>\n");
    }
    // The heading carries the chart class itself, so the examples start on a new printed page
    // after the last chart.
    html += QStringLiteral("<h2 class=\"chart\">Examples</h2>\n<pre>") + escape(examples) +
            QStringLiteral("</pre>\n</body>\n</html>\n");

    QFile f(out);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(out + QStringLiteral(": ") + f.errorString());
    // The bytes must be UTF-8 to match the charset the page declares.
    const QByteArray bytes = html.toUtf8();
    // write may only fill a buffer, so an error such as a full disk can first show at flush; both
    // are tested before success is returned.
    if (f.write(bytes) != bytes.size() || !f.flush())
        return fail(out + QStringLiteral(": ") + f.errorString());
    return 0;
}
