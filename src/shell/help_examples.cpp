#include "shell/help_examples.h"

#include <QStringList>

#include "base/qt/cp1252.h"
#include "decode/unicode_page.h"
#include "format/qt/qt_measure.h"
#include "shell/formatter_session.h"
#include "shell/unicode_output.h"

namespace tavilkora {

namespace {

// The family names of a CSS font-family value, quotes removed.
QStringList familiesOf(const std::string& cssFamilies) {
    QStringList families;
    for (QString name : QString::fromStdString(cssFamilies).split(QLatin1Char(','))) {
        name = name.trimmed();
        if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) &&
            name.endsWith(QLatin1Char('"')))
            name = name.mid(1, name.size() - 2).replace(QLatin1String("\\\""), QLatin1String("\""));
        if (!name.isEmpty()) families << name;
    }
    return families;
}

}  // namespace

ExampleRenderer unicodeExampleRenderer(RunSettings settings, UnicodeDecoders& decoders,
                                       std::optional<Script> runScript) {
    return [settings = std::move(settings), &decoders,
            runScript](const QStringList& romanised) -> ScriptExamples {
        ScriptExamples examples;
        const GlyphDecoder* decoder =
            decoders.decoderFor(settings.script, runScript, &examples.problem);
        if (decoder == nullptr) return examples;
        std::optional<Script> script = scriptForDescription(settings.script.description);
        if (!script) script = runScript;
        examples.fontFamilies =
            familiesOf(unicodeLanguageOf(script, settings.script.font).fontFamilies);

        // One state and one table for all the lines: the table is read by the first run.
        FormatterState state;
        state.script = runScript;
        ScriptTables tables;
        QtMeasureSurface measure;
        for (const QString& line : romanised) {
            RunSettings run = settings;
            run.inputText = toCp1252(line).toStdString();
            MemoryOutput output;
            RunServices services{tables, measure};
            services.htmlOutput = &output;
            services.decoder = decoder;
            const RunResult result = formatDocument(state, OutputMode::UnicodeText, run, services);
            // A tag left open ends the line's text where it stands; anything else is the
            // table's or the output's fault and holds for every line.
            if (result.status != RunStatus::Complete && result.status != RunStatus::IncompleteTag) {
                examples.texts.clear();
                examples.problem = messageText(result.error);
                return examples;
            }
            examples.texts << QString::fromUtf8(output.bytes());
        }
        return examples;
    };
}

}  // namespace tavilkora
