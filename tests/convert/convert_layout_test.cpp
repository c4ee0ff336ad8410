// The converter's laid-out outputs, --screen as text and --pdf read back with pdftotext: where
// lines begin, how far the paragraphs are indented, and no empty line the text did not ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "tests/convert/convert_runner.h"
#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// Words of many lengths, so that some line ends fall where only the blank after a word no
// longer fits; a paragraph tag on a line of its own before the second paragraph; a line break
// tag followed by a paragraph tag on the next line.
std::string layoutText() {
    std::string text;
    const auto paragraph = [&](int seed) {
        for (int i = 0; i < 90; ++i) {
            text += std::string(static_cast<std::size_t>(1 + (i * 7 + seed) % 9),
                                static_cast<char>('a' + (i + seed) % 26));
            text += i % 15 == 14 ? "\r\n" : " ";
        }
    };
    paragraph(0);
    text += "<p>\r\nsecond ";
    paragraph(3);
    text += "before<br>\r\n<p>after\r\n";
    return text;
}

class ConvertLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        app.write("dejavu.fi", "DejaVu Sans :English with a real font\r\n");
        app.write("in.txt", layoutText());
    }
    Outcome run(const std::string& target, const std::string& out) {
        return convert(app.path, {"--table", "dejavu.fi", "--size", "12", "--page",
                                  "4,30,0.5,0.5,0.5,0.5,0.4", target, out, "in.txt"});
    }
    TempAppDir app;
};

std::size_t leadingBlanks(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? line.size() : first;
}

TEST_F(ConvertLayout, ScreenLinesBeginAtTheMarginOrTheIndentAndNeverWithAnExtraBlank) {
    const Outcome o = run("--screen", "out.txt");
    ASSERT_EQ(o.status, 0) << o.err;
    std::vector<std::string> lines;  // the lines with text
    std::istringstream in(app.read("out.txt"));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(' ') != std::string::npos) lines.push_back(line);
    }
    ASSERT_GT(lines.size(), 10u);
    const auto byStart = [](const std::string& a, const std::string& b) {
        return leadingBlanks(a) < leadingBlanks(b);
    };
    const std::size_t margin =
        leadingBlanks(*std::min_element(lines.begin(), lines.end(), byStart));
    // The paragraphs' first lines: the indent, then the blank that joins a source line on.
    const auto starts = [&](const char* word) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.compare(leadingBlanks(line), std::strlen(word), word) == 0;
        });
    };
    const auto second = starts("second");
    ASSERT_NE(second, lines.end());
    const std::size_t indent = leadingBlanks(lines.front());
    EXPECT_GT(indent, margin + 1);
    EXPECT_EQ(leadingBlanks(*second), indent) << *second;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (line == second || line->find("after") != std::string::npos) continue;
        EXPECT_EQ(leadingBlanks(*line), margin) << *line;
    }
}

TEST_F(ConvertLayout, ScreenHasNoEmptyLineBetweenALineBreakAndAParagraph) {
    const Outcome o = run("--screen", "out.txt");
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string text = app.read("out.txt");
    const std::size_t before = text.find("before");
    ASSERT_NE(before, std::string::npos);
    const std::string between = text.substr(before + 6, text.find("after") - before - 6);
    EXPECT_EQ(std::count(between.begin(), between.end(), '\n'), 1) << between;
}

// Each word's box on the PDF's one page: its left edge and its top, in points.
struct WordBox {
    double x;
    double y;
    std::string word;
};

std::vector<WordBox> pdfWords(const TempAppDir& app) {
    const std::string command = "pdftotext -bbox '" + (app.path / "out.pdf").string() + "' '" +
                                (app.path / "boxes.html").string() + "'";
    if (std::system(command.c_str()) != 0) return {};
    const std::string boxes = app.read("boxes.html");
    const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
        "yMax=\"[0-9.]+\">([^<]*)</word>");
    std::vector<WordBox> words;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word);
         it != std::sregex_iterator(); ++it)
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
    return words;
}

TEST_F(ConvertLayout, PdfLinesBeginAtTheMarginOrTheIndentAndAddNoEmptyLine) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
    const Outcome o = run("--pdf", "out.pdf");
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<WordBox> words = pdfWords(app);
    ASSERT_GT(words.size(), 100u);
    // The first word of each line: the words in the order printed, a line's first where the
    // top changes.
    std::vector<WordBox> firsts{words.front()};
    for (std::size_t i = 1; i < words.size(); ++i)
        if (words[i].y > words[i - 1].y + 1) firsts.push_back(words[i]);
    // The margin is made of blanks, so it stands where the last of them ends.
    const double margin =
        std::min_element(firsts.begin(), firsts.end(), [](const WordBox& a, const WordBox& b) {
            return a.x < b.x;
        })->x;
    const auto isAt = [](double x, double where) { return std::abs(x - where) < 0.5; };
    const auto second = std::find_if(firsts.begin(), firsts.end(),
                                     [](const WordBox& w) { return w.word == "second"; });
    ASSERT_NE(second, firsts.end());
    // Both paragraphs indented alike: the margin, the indent and the joining blank.
    EXPECT_GT(firsts.front().x, margin + 0.3 * 72);
    EXPECT_TRUE(isAt(second->x, firsts.front().x)) << second->x << " " << firsts.front().x;
    for (auto line = firsts.begin() + 1; line != firsts.end(); ++line) {
        if (line == second || line->word == "after") continue;
        EXPECT_TRUE(isAt(line->x, margin)) << line->word << " at " << line->x;
    }
    // "after" follows "before" on the next line, one line pitch down.
    const double pitch = firsts[2].y - firsts[1].y;
    const auto at = [&](const char* w) {
        return std::find_if(words.begin(), words.end(),
                            [&](const WordBox& b) { return b.word == w; });
    };
    ASSERT_NE(at("before"), words.end());
    ASSERT_NE(at("after"), words.end());
    EXPECT_NEAR(at("after")->y - at("before")->y, pitch, 0.5);
}

// Text between "##" marks in a Gujarati PDF: DejaVu Sans at the size whose capitals stand as
// tall as Gopika's letters, 13 points beside 16.
TEST(ConvertLatinSize, PdfSetsTheLatinTextAtTheScriptsSize) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
    TempAppDir app;
    std::filesystem::create_directory(app.path / "fonts");
    std::filesystem::copy_file(std::string(TAVILKORA_APP_DIR) + "/gujarati1.fi",
                               app.path / "gujarati1.fi");
    for (const char* file : {"Gopika.ttf", "Gopika.manifest.tsv"})
        std::filesystem::copy_file(std::string(TAVILKORA_APP_DIR) + "/fonts/" + file,
                                   app.path / "fonts" / file);
    std::filesystem::remove(app.path / "english.fi");
    app.write("dejavu.fi", "DejaVu Sans :English with a real font\r\n");
    app.write("in.txt", "ka ##TRUE## ga\r\n");
    const Outcome o = convert(app.path, {"--table", "gujarati1.fi", "--pdf", "out.pdf", "in.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string command = "pdftotext -bbox '" + (app.path / "out.pdf").string() + "' '" +
                                (app.path / "boxes.html").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string boxes = app.read("boxes.html");
    const std::regex word("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::map<std::string, double> heights;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word);
         it != std::sregex_iterator(); ++it)
        heights[(*it)[3]] = std::stod((*it)[2]) - std::stod((*it)[1]);
    ASSERT_TRUE(heights.count("TRUE")) << boxes;
    ASSERT_EQ(heights.size(), 3u) << boxes;
    // A word's box is the font's ascent to its descent: 1.29 of an em in Gopika, 2384 of 2048
    // units in DejaVu Sans.
    for (const auto& [text, height] : heights) {
        if (text == "TRUE") {
            EXPECT_NEAR(height / (2384.0 / 2048), 13, 0.05);
        } else {
            EXPECT_NEAR(height / 1.29, 16, 0.05) << text;
        }
    }
}

}  // namespace
}  // namespace tavilkora::testing
