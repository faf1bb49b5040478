/*
 * Converts between save files and JSON text, or tests that a save can be read. For write, data
 * runs from standard input through GameDataJson and GameDataSerializer to the disk, while dump and
 * check both start from SaveFile::Read. Exceptions caught on the way become one line on err and
 * status 1.
 */
#include "tools/save/SaveTool.h"

#include <exception>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameDataSerializer.h"
#include "game/core/SaveFile.h"
#include "platform/engine/JsonText.h"
#include "platform/serialization/AtomicFileWriter.h"
#include "tools/save/GameDataJson.h"

namespace game {
namespace {

// A record is a flat object with a dictionary and lists: nothing deeper is a record.
constexpr int kMaxInputDepth = 16;

constexpr const char* kUsage = "usage: voxelsort-save dump FILE | write FILE < record.json | check FILE";

// Messages stay on one line whatever the file held.
std::string OneLine(std::string text) {
    // Each break becomes one space, so "\r\n" leaves two.
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace

int SaveTool::Run(std::span<const std::string> arguments, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    // The count is tested first, so arguments[0] is not touched when the list is empty.
    if (arguments.size() != 2 ||
        (arguments[0] != "dump" && arguments[0] != "write" && arguments[0] != "check")) {
        err << kUsage << "\n";
        return 2;
    }
    const std::string& command = arguments[0];
    const std::string& file = arguments[1];
    if (command == "write") {
        GameData data;
        try {
            // Stream buffer iterators take each character as it is, whitespace included, up to the
            // end of the input.
            const std::string text(std::istreambuf_iterator<char>(in), {});
            data = GameDataJson::FromJson(engine::ParseJsonText(text, kMaxInputDepth));
        } catch (const engine::JsonTextError& error) {
            // This handler comes before the general one so that the object path and field name get
            // into the message.
            err << OneLine("standard input: object \"" + error.objectPath + "\", field \"" + error.field +
                           "\": " + error.what())
                << "\n";
            return 1;
        } catch (const std::exception& error) {
            err << OneLine(std::string("standard input: ") + error.what()) << "\n";
            return 1;
        }
        // The file is built in memory first, so the decode below tests the very bytes that get
        // written.
        const std::vector<std::uint8_t> bytes = GameDataSerializer::Encode(data);
        try {
            // A record the game would refuse to read is not written: the same words as `check` gives.
            GameDataSerializer::Decode(bytes);
            engine::AtomicFileWriter::Write(file, bytes);
        } catch (const std::exception& error) {
            err << OneLine(file + ": " + error.what()) << "\n";
            return 1;
        }
        return 0;
    }
    try {
        const GameData data = SaveFile::Read(file);
        if (command == "dump") {
            // dump() without an indent keeps the record on one line. It throws on text that is not
            // valid UTF-8, which ends in status 1 below with no JSON printed.
            out << GameDataJson::ToJson(data).dump() << "\n";
        } else {
            out << file << ": the game can read it\n";
        }
        return 0;
    } catch (const std::exception& error) {
        err << OneLine(file + ": " + error.what()) << "\n";
        return 1;
    }
}

}  // namespace game
