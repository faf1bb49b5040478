/*
 * Converts the player record to and from the binary format of .NET serialization (NRBF). Encode
 * writes the root object with its members in a fixed order, then the dictionary and the lists,
 * which the root mentions only by id. Decode parses the bytes into a document, checks the class of
 * the root and looks the members up one by one. Both sides rest on kMembers, so its order, the
 * Field enum and the sequence of writes in Encode have to agree.
 */
#include "game/core/GameDataSerializer.h"

#include <array>

#include "platform/serialization/DotNetTypes.h"
#include "platform/serialization/Int32ListRecord.h"
#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

namespace game {
namespace {

using engine::BinaryType;
using engine::NrbfMemberLayout;
using engine::PrimitiveType;

// Ids must be unique within one stream; these two are fixed, and Encode numbers everything else
// from 3 upwards.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

constexpr NrbfMemberLayout Int32Member(std::string_view name) {
    return {name, BinaryType::Primitive, PrimitiveType::Int32};
}
constexpr NrbfMemberLayout BooleanMember(std::string_view name) {
    return {name, BinaryType::Primitive, PrimitiveType::Boolean};
}
constexpr NrbfMemberLayout StringMember(std::string_view name) {
    return {name, BinaryType::String};
}
// A system class is declared with its full type name besides the member name, unlike a string,
// whose binary type says enough.
constexpr NrbfMemberLayout SystemClassMember(std::string_view name, std::string_view type) {
    return {name, BinaryType::SystemClass, PrimitiveType::None, type};
}

// Positions in kMembers, unscoped so that they serve as indexes without a cast. kUpgradeData is
// 11, for example, and kMembers[11] must be its entry.
enum Field : std::size_t {
    kHighScore,
    kNumberOfSessions,
    kMoney,
    kPlayerName,
    kAdsDisabled,
    kVersion,
    kLevel,
    kStage,
    kAudioMuted,
    kHapticMuted,
    kAttemptCount,
    kUpgradeData,
    kHasTutorialShown,
    kLevelStartEventLevels,
    kLevelEndEventLevels,
    kLevelFailEventLevels,
};

// The names are part of the file format, mixed capitals included, so changing one would break the
// reading of existing saves. A new member needs an entry here and in Field, a write in Encode and
// a read in Decode.
constexpr std::array kMembers{
    Int32Member("highScore"),
    Int32Member("numberOfSessions"),
    Int32Member("money"),
    StringMember("playerName"),
    BooleanMember("adsDisabled"),
    StringMember("version"),
    Int32Member("level"),
    Int32Member("stage"),
    BooleanMember("audioMuted"),
    BooleanMember("hapticMuted"),
    Int32Member("AttemptCount"),
    SystemClassMember("UpgradeData", engine::dotnet::kStringInt32Dictionary.name),
    BooleanMember("HasTutorialShown"),
    SystemClassMember("levelStartEventLevels", engine::dotnet::kInt32List.name),
    SystemClassMember("levelEndEventLevels", engine::dotnet::kInt32List.name),
    SystemClassMember("levelFailEventLevels", engine::dotnet::kInt32List.name),
};
constexpr engine::DotNetType kGameDataType{"GameData", "GameData"};
constexpr engine::NrbfClassLayout kLayout{kGameDataType.name, kMembers};

// The only classes a save file may name.
constexpr std::array kAcceptedClasses{
    kGameDataType,
    engine::dotnet::kInt32List,
    engine::dotnet::kStringInt32Dictionary,
    engine::dotnet::kStringComparer,
    engine::dotnet::kStringInt32Pair,
    engine::dotnet::kStringInt32PairArray,
};

// An id is used up only when there is text, so the ids after it depend on the record. An absent
// string is written as null and stays distinct from an empty one.
void WriteNullableString(engine::NrbfWriter& writer, const std::optional<std::string>& text,
                         std::int32_t& nextId) {
    if (text) {
        writer.WriteObjectString(nextId++, *text);
    } else {
        writer.WriteNull();
    }
}

}  // namespace

std::vector<std::uint8_t> GameDataSerializer::Encode(const GameData& data) {
    std::vector<std::uint8_t> bytes;
    // Room to avoid repeated growth; a longer record still fits, as the vector grows by itself.
    bytes.reserve(4096);
    engine::NrbfWriter writer(bytes);
    std::int32_t nextId = kLibraryId + 1;

    writer.WriteHeader(kRootId);
    writer.WriteLibrary(kLibraryId, kLibraryName);
    // The class record declares the member names and types once. The values that follow carry no
    // names, so a write out of order would be read as another member.
    writer.WriteClass(kRootId, kLayout, kLibraryId);
    writer.WriteInt32(data.highScore);
    writer.WriteInt32(data.numberOfSessions);
    writer.WriteInt32(data.money);
    WriteNullableString(writer, data.playerName, nextId);
    writer.WriteBoolean(data.adsDisabled);
    WriteNullableString(writer, data.version, nextId);
    writer.WriteInt32(data.level);
    writer.WriteInt32(data.stage);
    writer.WriteBoolean(data.audioMuted);
    writer.WriteBoolean(data.hapticMuted);
    writer.WriteInt32(data.AttemptCount);
    // The id is taken now because the root refers to the dictionary before it is written. With
    // both strings present they have ids 3 and 4, the dictionary 5 and the lists 6, 7 and 8;
    // without a version, each of the later ids is one lower.
    const std::int32_t dictionaryId = nextId++;
    writer.WriteMemberReference(dictionaryId);
    writer.WriteBoolean(data.HasTutorialShown);
    const std::array lists{&data.levelStartEventLevels, &data.levelEndEventLevels,
                           &data.levelFailEventLevels};
    // Kept so that the loop after the dictionary can give each list the id promised here.
    const std::int32_t firstListId = nextId;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        writer.WriteMemberReference(nextId++);
    }

    engine::StringInt32DictionaryRecord::Write(writer, dictionaryId, data.UpgradeData, nextId);

    // Empty lists share one empty backing array, as they do in the runtime; it is written once.
    std::int32_t emptyItemsId = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const std::vector<std::int32_t>& entries = *lists[i];
        // Zero means that no empty array has been written yet, which works because ids start above
        // it. If only the start list has entries, the end list writes an empty array under a new
        // id, and the fail list refers to that same id and writes no array.
        const bool sharesEmpty = entries.empty() && emptyItemsId != 0;
        const std::int32_t itemsId = sharesEmpty ? emptyItemsId : nextId++;
        if (entries.empty()) {
            emptyItemsId = itemsId;
        }
        engine::Int32ListRecord::Write(writer, firstListId + static_cast<std::int32_t>(i), itemsId,
                                       entries.size());
        if (!sharesEmpty) {
            writer.WriteInt32Array(itemsId, entries);
        }
    }
    writer.WriteMessageEnd();
    return bytes;
}

// Returns a whole record or throws: the result is built in a local, so a failure midway leaves
// nothing half filled with the caller.
GameData GameDataSerializer::Decode(std::span<const std::uint8_t> bytes) {
    const engine::NrbfDocument document = engine::NrbfReader(kAcceptedClasses).Read(bytes);
    const engine::NrbfObject& root = document.Root();
    // Lists and dictionaries are accepted classes too, so a document could be readable and still
    // have one of them as its root.
    if (!document.IsA(root, kGameDataType.canonical)) {
        throw engine::NrbfError("the root object is " +
                                (root.kind == engine::NrbfObject::Kind::Class
                                     ? engine::QuoteForMessage(document.ClassName(root))
                                     : std::string("not a class object")) +
                                ", not GameData");
    }
    const auto member = [&](Field field) -> const engine::NrbfValue& {
        return document.Member(root, kMembers[field].name, field);
    };
    const auto int32 = [&](Field field) { return document.Int32(member(field), kMembers[field].name); };
    const auto boolean = [&](Field field) { return document.Boolean(member(field), kMembers[field].name); };
    const auto string = [&](Field field) -> std::optional<std::string> {
        const auto text = document.String(member(field), kMembers[field].name);
        // Copied into a string of its own, since the document ends with this function; a null
        // stays an empty optional.
        return text ? std::optional<std::string>(*text) : std::nullopt;
    };
    const auto list = [&](Field field) {
        return engine::Int32ListRecord::Read(document, member(field), kMembers[field].name);
    };

    GameData data;
    // Members are looked up, not read in sequence, so the order of these lines is free, unlike
    // that of the writes in Encode.
    data.highScore = int32(kHighScore);
    data.numberOfSessions = int32(kNumberOfSessions);
    data.money = int32(kMoney);
    data.playerName = string(kPlayerName);
    data.adsDisabled = boolean(kAdsDisabled);
    data.version = string(kVersion);
    data.level = int32(kLevel);
    data.stage = int32(kStage);
    data.audioMuted = boolean(kAudioMuted);
    data.hapticMuted = boolean(kHapticMuted);
    data.AttemptCount = int32(kAttemptCount);
    data.UpgradeData = engine::StringInt32DictionaryRecord::Read(document, member(kUpgradeData),
                                                                 kMembers[kUpgradeData].name);
    data.HasTutorialShown = boolean(kHasTutorialShown);
    data.levelStartEventLevels = list(kLevelStartEventLevels);
    data.levelEndEventLevels = list(kLevelEndEventLevels);
    data.levelFailEventLevels = list(kLevelFailEventLevels);
    return data;
}

}  // namespace game
