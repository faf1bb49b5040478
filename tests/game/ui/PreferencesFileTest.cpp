/*
 * Writes and reads the preferences file in the test's data folder and checks both the values and
 * the messages that come back. Write reports failure through its result and an error string. Read
 * has no failure result: it hands back defaults and explains itself in a note. Tests that need a
 * damaged or unusual file put the raw bytes at Path() themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "game/ui/PreferencesFile.h"

namespace {

class PreferencesFileTest : public testing_support::EngineFixture {
protected:
    std::filesystem::path Path() const { return dataDir() / game::PreferencesFile::kFileName; }
    // Binary mode keeps the bytes as given, and the unnamed stream closes at the end of the
    // statement, so the file is complete before Read opens it.
    void WriteText(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }
};

TEST_F(PreferencesFileTest, WhatIsWrittenIsReadBackAndNothingIsLeftBeside) {
    std::string error;
    ASSERT_TRUE(game::PreferencesFile::Write(Path(), {true}, error)) << error;
    std::string note;
    EXPECT_TRUE(game::PreferencesFile::Read(Path(), note).symbols);
    EXPECT_EQ(note, "");
    // This write goes over an existing file, so replacing is covered as well as creating.
    ASSERT_TRUE(game::PreferencesFile::Write(Path(), {.symbols = false, .language = "pt-BR"}, error));
    EXPECT_FALSE(game::PreferencesFile::Read(Path(), note).symbols);
    EXPECT_EQ(game::PreferencesFile::Read(Path(), note).language, "pt-BR");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir()), {}), 1) << "no temporary file";
}

TEST_F(PreferencesFileTest, TheReducedMotionChoiceIsKeptOnlyOnceMade) {
    // The choice has three states: without one the key is left out of the file, which keeps "never
    // chosen" apart from a chosen false.
    struct Case {
        std::optional<bool> choice;
        const char* written;
    };
    for (const Case& c : {Case{std::nullopt, "{\n  \"symbols\": false\n}\n"},
                          Case{true, "{\n  \"reducedMotion\": true,\n  \"symbols\": false\n}\n"},
                          Case{false, "{\n  \"reducedMotion\": false,\n  \"symbols\": false\n}\n"}}) {
        std::string error;
        ASSERT_TRUE(game::PreferencesFile::Write(Path(), {false, c.choice}, error)) << error;
        std::ifstream file(Path());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), c.written);
        std::string note;
        EXPECT_EQ(game::PreferencesFile::Read(Path(), note).reducedMotion, c.choice) << c.written;
    }
    // One field of the wrong type spoils the whole file: symbols is true in the text but comes
    // back as false.
    WriteText("{\"symbols\": true, \"reducedMotion\": \"yes\"}");
    std::string note;
    const game::Preferences read = game::PreferencesFile::Read(Path(), note);
    EXPECT_FALSE(read.reducedMotion) << "a choice that is not true or false is no choice";
    EXPECT_FALSE(read.symbols);
    EXPECT_NE(note.find("is broken"), std::string::npos);
}

TEST_F(PreferencesFileTest, AMissingOrBrokenFileGivesTheDefaultsAndSaysWhy) {
    std::string note;
    EXPECT_FALSE(game::PreferencesFile::Read(Path(), note).symbols);
    EXPECT_EQ(note, "There is no preferences file, the defaults apply");

    // The two raw bytes need an explicit length, since a plain literal would end at the leading
    // zero and repeat the empty case. "[true]" and "null" are valid JSON but not objects, and the
    // last entry is one byte over the size limit.
    const std::string broken[] = {"", "{\"symbols\": tru", "[true]", "{\"symbols\": 1}", "{\"language\": 3}", std::string("\x00\xff", 2), "null",
                                  std::string(game::PreferencesFile::kMaxBytes + 1, ' ')};
    for (const std::string& text : broken) {
        WriteText(text);
        EXPECT_FALSE(game::PreferencesFile::Read(Path(), note).symbols) << text.substr(0, 20);
        EXPECT_NE(note.find("the defaults apply"), std::string::npos) << text.substr(0, 20);
    }
    WriteText("{\"symbols\": true, \"later\": 3}");
    EXPECT_TRUE(game::PreferencesFile::Read(Path(), note).symbols) << "fields it does not know are left alone";
}

TEST_F(PreferencesFileTest, ARefusedWriteSaysWhyAndLeavesTheOldFile) {
    WriteText("{\"symbols\": true}");
    std::string error;
    // A folder where the file's temporary should go makes the write fail.
    std::filesystem::create_directory(dataDir() / "blocked");
    // The target is the folder itself, and the good file beside it must still read as before.
    EXPECT_FALSE(game::PreferencesFile::Write(dataDir() / "blocked", {false}, error));
    EXPECT_FALSE(error.empty());
    std::string note;
    EXPECT_TRUE(game::PreferencesFile::Read(Path(), note).symbols);
}

}  // namespace
