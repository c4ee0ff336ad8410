/*
 * Checks that the words a user had remembered survive a save and a load, and that the store keeps
 * out what is no single word. Each file test works in a temporary folder made before it and
 * removed after it. A load replaces what the store held, with a missing file counting as an empty
 * one, while a load that fails changes nothing.
 */
#include "suggest/remembered_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tavilkora::suggest {
namespace {

class RememberedWordsFile : public ::testing::Test {
  protected:
    // The test's name is part of the folder's name, so two tests of this fixture do not meet in
    // one folder.
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("remembered-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(RememberedWordsFile, SavedWordsLoadBack) {
    RememberedWords words;
    words.add("ગુજરાતી");
    words.add("નમસ્તે");
    // Added twice on purpose: the file and the loaded store must count it once.
    words.add("ગુજરાતી");
    std::string error;
    ASSERT_TRUE(words.save(folder_ / "words.txt", error)) << error;
    RememberedWords loaded;
    loaded.add("જૂનો");  // replaced by what the file holds
    ASSERT_TRUE(loaded.load(folder_ / "words.txt", error)) << error;
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(loaded.contains("ગુજરાતી"));
    EXPECT_TRUE(loaded.contains("નમસ્તે"));
    EXPECT_FALSE(loaded.contains("જૂનો"));
    // No file under the .new name may be left beside the saved one.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "words.txt.new"));
}

TEST_F(RememberedWordsFile, KeepsOnlyWholeWords) {
    {
        std::ofstream out(folder_ / "words.txt", std::ios::binary);
        // Two of the five lines are words. The \r is stripped from the first; the empty line, the
        // one with a blank and the one of 300 letters are skipped without failing the load. Binary
        // mode writes the line ends as given.
        out << "એક\r\n\nબે ત્રણ\nચાર\n" << std::string(300, 'x') << '\n';
    }
    RememberedWords words;
    std::string error;
    ASSERT_TRUE(words.load(folder_ / "words.txt", error)) << error;
    EXPECT_EQ(words.size(), 2u);
    EXPECT_TRUE(words.contains("એક"));
    EXPECT_TRUE(words.contains("ચાર"));
    // add applies the same rule as load, and ignores these silently.
    words.add("");
    words.add("two words");
    EXPECT_EQ(words.size(), 2u);
}

TEST_F(RememberedWordsFile, MissingFileIsAnEmptyStore) {
    RememberedWords words;
    words.add("એક");
    std::string error;
    // Success, not an error, and the word held before is gone.
    EXPECT_TRUE(words.load(folder_ / "none.txt", error));
    EXPECT_EQ(words.size(), 0u);
}

TEST_F(RememberedWordsFile, UnwritablePlaceIsAnError) {
    RememberedWords words;
    words.add("એક");
    std::string error;
    // save does not create the missing parent folder.
    EXPECT_FALSE(words.save(folder_ / "no-folder" / "words.txt", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    // A folder where the file should be cannot be read as one.
    std::filesystem::create_directories(folder_ / "dir.txt");
    EXPECT_FALSE(words.load(folder_ / "dir.txt", error));
    EXPECT_EQ(words.size(), 1u);  // a failed load keeps what was held
}

TEST(RememberedWords, ClearForgetsAll) {
    RememberedWords words;
    words.add("એક");
    words.add("બે");
    words.clear();
    EXPECT_EQ(words.size(), 0u);
    EXPECT_FALSE(words.contains("એક"));
}

}  // namespace
}  // namespace tavilkora::suggest
