/*
 * Collects the running game's state into one JSON object. Take reads the game's controllers and
 * the engine's services, and small helpers turn a missing board or controller into null, an empty
 * list or zeros, so a dump can be taken while no level exists. State is read afresh at each call,
 * but haptics, SDK reports and log lines are delivered once: the constructor starts collecting the
 * log, and each Take hands over what came since the one before. A current engine must exist
 * whenever Take runs.
 */
#include "app/voxelsort/StateDump.h"

#include "game/core/GameController.h"
#include "game/core/SaveLoadController.h"
#include "game/feedback/CameraController.h"
#include "game/feedback/StarController.h"
#include "game/feedback/ScreenFraming.h"
#include "game/feedback/Tutorial.h"
#include "game/input/KeyboardPlay.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/ScreenControls.h"
#include "game/ui/AssistController.h"
#include "game/ui/FillWarning.h"
#include "game/ui/PreferencesController.h"
#include "game/ui/UIController.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldTraits.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ListenerCount.h"
#include "platform/engine/Time.h"
#include "platform/haptics/Haptics.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FontService.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextTable.h"

namespace voxelsort {
namespace {

// A handle that gives no object reads as inactive, so callers need not check whether the screen
// exists first.
bool Active(const engine::ObjectHandle& h) {
    const engine::SceneObject* object = h.Get();
    return object && object->enabledInHierarchy();
}

// A missing board gives an empty array, not null. A slot with room for 4 that holds two blocks
// becomes one object with max 4 and two colours, in the order Blocks returns them. nlohmann::json
// sorts its keys, so blocks is written before max.
nlohmann::json Board(game::SlotController* board) {
    nlohmann::json slots = nlohmann::json::array();
    if (!board) return slots;
    for (game::Slot* slot : board->Slots()) {
        nlohmann::json blocks = nlohmann::json::array();
        for (game::Block* block : slot->Blocks()) blocks.push_back(engine::FormatColor(block->Color()));
        slots.push_back({{"max", slot->MaxBlockCount()}, {"blocks", blocks}});
    }
    return slots;
}

// Gives the selected slot's index in Slots(), which is also its position in the dump's slots
// array, so a script can use one to look up the other. Null when there is no board or no
// selection.
nlohmann::json Selected(game::SlotController* board) {
    if (!board || !board->SelectedSlot()) return nullptr;
    const auto slots = board->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == board->SelectedSlot()) return static_cast<int>(i);
    }
    // Reached when the selected slot is not among the board's slots; it then reads the same as no
    // selection.
    return nullptr;
}

// The undo button's state: moves to take back, free undos left in the level, the next undo's price.
nlohmann::json Undo(const game::SlotController* board) {
    // The board and the assist controller can be missing independently. The numbers that come from
    // the missing one become 0, so all three keys are present either way.
    const auto* assist = game::AssistController::Instance();
    return {{"steps", board ? board->UndoSteps() : 0},
            {"free", assist ? assist->FreeUndosLeft() : 0},
            {"cost", assist ? assist->UndoCost() : 0}};
}

// The move the hand shows, null for none; from and to are null when it points at the add-block button.
nlohmann::json Hint(const game::SlotController* board) {
    if (!board || !board->ShownHint()) return nullptr;
    const game::SlotController::Hint& hint = *board->ShownHint();
    // A negative index stands for no slot: a hint with from 2 and to -1 is written as from 2 and
    // to null.
    const auto slot = [](int index) { return index < 0 ? nlohmann::json(nullptr) : nlohmann::json(index); };
    return {{"from", slot(hint.from)}, {"to", slot(hint.to)}};
}

nlohmann::json SdkReport(const engine::PublisherSdk::Report& report) {
    using Kind = engine::PublisherSdk::ReportKind;
    // Any kind other than the first two is written as failed, so a kind added to ReportKind needs
    // its own branch here.
    const char* event = report.kind == Kind::LevelStarted     ? "started"
                        : report.kind == Kind::LevelCompleted ? "completed"
                                                              : "failed";
    return {{"event", event}, {"level", report.level}};
}

// Each control on screen as {name, x, y, w, h} in pixels, x and y its bottom-left corner, whether it is a
// button, and its smallest letter's height in pixels (0: no text).
nlohmann::ordered_json RectJson(const engine::UiRect& r) {
    // ordered_json keeps x, y, w, h in the order written here; plain nlohmann::json would sort
    // them to h, w, x, y.
    return {{"x", r.x}, {"y", r.y}, {"w", r.width}, {"h", r.height}};
}

// Where the board and the model are on the screen now, or null while there is no level.
nlohmann::ordered_json View() {
    const std::optional<game::ScreenFraming::View> view = game::ScreenFraming::CurrentView();
    if (!view) return nullptr;
    return {{"board", RectJson(view->board)}, {"model", RectJson(view->model)}};
}

// Writes each rectangle's numbers beside the control's name instead of nesting them through
// RectJson as View does, so scripts read x directly from the control.
nlohmann::ordered_json Layout() {
    nlohmann::ordered_json controls = nlohmann::ordered_json::array();
    for (const game::ScreenControl& c : game::VisibleControls()) {
        controls.push_back(nlohmann::ordered_json{{"name", c.name},
                                                  {"x", c.rect.x},
                                                  {"y", c.rect.y},
                                                  {"w", c.rect.width},
                                                  {"h", c.rect.height},
                                                  {"button", c.button},
                                                  {"text", c.textSize}});
    }
    return controls;
}

// Each label a player can read now as {name, text}, back to front.
nlohmann::ordered_json Texts() {
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const game::ScreenText& t : game::VisibleTexts())
        texts.push_back(nlohmann::ordered_json{{"name", t.name}, {"text", t.text}});
    return texts;
}

// The level-end rating's stars, first to last: "hidden", "outline" or "filled".
nlohmann::json Stars() {
    // Without a StarController the array is empty, which a reader can tell apart from stars that
    // exist but are hidden.
    nlohmann::json stars = nlohmann::json::array();
    if (const auto* rating = game::StarController::Instance()) {
        for (const game::StarState state : rating->states()) stars.push_back(game::StarStateName(state));
    }
    return stars;
}

// The characters the shown labels draw that no face has a glyph for (each would be a box).
int MissingGlyphs() {
    // Counts occurrences, not distinct characters: one missing character drawn three times adds 3.
    // The glyph's bold flag goes into the check, so the answer is for the weight that is drawn.
    const engine::FontService& fonts = engine::Engine::Current()->Service<engine::FontService>();
    int missing = 0;
    for (const game::ScreenText& t : game::VisibleTexts()) {
        for (const engine::PlacedGlyph& glyph : t.label->Layout().glyphs())
            missing += fonts.Draws(glyph.codepoint, glyph.bold) ? 0 : 1;
    }
    return missing;
}

}  // namespace

// The listener captures this, which is why the class cannot be copied and why the destructor has
// to remove the listener by its token.
StateDump::StateDump() {
    _token = engine::Application::AddLogListener(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            // Lines wait here until the next Take copies them out and empties the list.
            _log.push_back(std::string(engine::LogTypeName(type)) + ": " + message);
        });
}

StateDump::~StateDump() {
    // Without this, a later log message would call into a destroyed object.
    engine::Application::RemoveLogListener(_token);
}

// This is more than a read: it empties the haptics record and the log and moves the SDK position
// forward. A second call straight after the first returns those three lists empty unless something
// new has happened, so two readers that each call Take would split the events between them.
nlohmann::ordered_json StateDump::Take() {
    engine::Scene& scene = engine::Engine::Current()->activeScene();
    auto* gc = game::GameController::Instance();
    auto* ui = game::UIController::Instance();
    auto* camera = game::CameraController::Instance();
    auto* tutorial = game::Tutorial::Instance();
    // Looked up in the active scene at each call and not kept, since a stored pointer could
    // outlive the scene it came from.
    auto* board = scene.FindComponentOfType<game::SlotController>();
    game::VoxelModel* model = board ? board->VoxelModel() : nullptr;

    // Keys in a fixed order, so dumps read the same way every time.
    nlohmann::ordered_json out;
    out["frame"] = engine::Time::frameCount();
    out["time"] = engine::Time::timeAsDouble();
    // Without a GameController these six keys are left out altogether, unlike the later ones,
    // which fall back to null, false or 0. Scripts must allow for their absence.
    if (gc) {
        const game::GameData& data = gc->GetGameData();
        out["level"] = data.level;
        out["money"] = data.money;
        out["attempt"] = data.AttemptCount;
        out["started"] = gc->isGameStarted();
        out["paused"] = gc->isGamePaused();
        out["tutorialShown"] = data.HasTutorialShown;
    }
    const engine::Text* levelText = ui ? ui->levelText.Get() : nullptr;
    out["levelText"] = levelText ? nlohmann::json(levelText->text) : nlohmann::json(nullptr);
    out["slots"] = Board(board);
    out["selected"] = Selected(board);
    const auto* keys = game::KeyboardPlay::Instance();
    // The optional keeps a focus of 0 apart from no focus: the test below asks whether a value is
    // present, not what it is.
    const std::optional<int> focus = keys ? keys->Focus() : std::nullopt;
    out["focus"] = focus ? nlohmann::json(*focus) : nlohmann::json(nullptr);
    out["finished"] = board ? board->IsFinished() : false;
    out["inputRestricted"] = board ? board->IsInputRestricted() : false;
    out["warning"] = game::FillWarning::Holds();
    // The total is derived, not stored: 30 activated and 70 hidden voxels give total 100 and paid
    // 30. With no model both are 0.
    const int paid = model ? model->ActivatedVoxelCount() : 0;
    out["voxels"] = {{"total", model ? paid + model->HiddenVoxelCount() : 0}, {"paid", paid}};
    // Without a tutorial the dump carries the tutorial's own constant for no step, so a reader has
    // a single value to test for.
    out["tutorialIndex"] = tutorial ? tutorial->TutorialIndex : game::Tutorial::kNoStep;
    out["undo"] = Undo(board);
    out["hint"] = Hint(board);
    const auto* preferences = game::PreferencesController::Instance();
    out["symbols"] = preferences && preferences->symbols();
    out["reducedMotion"] = game::MotionReduced();
    const std::string notSaving = game::SaveLoadController::NotSavingReason();
    out["storage"] = notSaving.empty() ? "saving" : "not saving: " + notSaving;
    out["dpr"] = engine::Screen::pixelRatio();
    out["view"] = View();
    out["language"] = engine::Engine::Current()->Service<engine::TextTable>().language();
    out["camera"] = camera ? std::string(game::CameraStatusName(camera->camStatus())) : "None";
    // The four screen flags are false without a UIController, because && stops before the handle
    // is read. The layout, texts and missing glyphs do not go through ui and are gathered either
    // way.
    out["ui"] = {{"inGame", ui && Active(ui->inGameUIObjects)},
                 {"levelEnd", ui && Active(ui->levelEndUIObjects)},
                 {"win", ui && Active(ui->winScreen)},
                 {"lose", ui && Active(ui->loseScreen)},
                 {"layout", Layout()},
                 {"texts", Texts()},
                 {"missingGlyphs", MissingGlyphs()}};
    out["stars"] = Stars();

    out["audio"] = engine::Audio::IsRunning() ? "running" : "suspended";

    nlohmann::json haptics = nlohmann::json::array();
    for (const auto& e : engine::Haptics::Recorded()) haptics.push_back(e.Describe());
    // Cleared right after the copy, so a recorded vibration appears in one dump only. The record
    // belongs to engine::Haptics and not to this object, so the clear affects its other readers
    // too.
    engine::Haptics::ClearRecorded();
    out["haptics"] = haptics;

    nlohmann::json sdk = nlohmann::json::array();
    const auto& reports = engine::PublisherSdk::Get().reports();
    // The SDK's list is left intact and only a position is remembered. With 5 reports and 3
    // already seen, indices 3 and 4 go out and the position becomes 5. This relies on the list
    // only ever growing at its end.
    for (std::size_t i = _sdkReportsSeen; i < reports.size(); ++i) sdk.push_back(SdkReport(reports[i]));
    _sdkReportsSeen = reports.size();
    out["sdk"] = sdk;

    // What the engine holds: a count that grows from level to level is something that outlives its level.
    engine::Engine& running = *engine::Engine::Current();
    out["engine"] = {{"objects", running.objectTable().liveCount()},
                     {"components", running.componentTable().liveCount()},
                     {"tweens", engine::Tweens::liveCount()},
                     {"routines", running.scheduler().runningRoutines()},
                     {"listeners", engine::ListenerCount::Live()}};

    out["log"] = _log;
    // Must follow the copy above; the other way round, the dump's log would be empty.
    _log.clear();
    return out;
}

}  // namespace voxelsort
