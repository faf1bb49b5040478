#include "game/feedback/ScreenFraming.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/feedback/CameraFit.h"
#include "game/feedback/FreeRects.h"
#include "game/feedback/LevelShape.h"
#include "game/feedback/ModelPlacement.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/KeepClear.h"
#include "game/ui/Storage.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

using engine::UiRect;
using engine::Vector3;

// How often the gap between the board and the model widens, by _modelGap each time.
constexpr int kGapSteps = 10;
// How much the board's share of the screen counts against the model's when the two compete for room.
constexpr float kBoardWeight = 0.8f;
// How a room narrows, and how often, while the board and the model framed in it still meet.
constexpr int kNarrowings = 12;
constexpr float kNarrowing = 0.02f;

UiRect Grown(const UiRect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

bool Meet(const UiRect& a, const UiRect& b) {
    return std::min(a.xMax(), b.xMax()) > std::max(a.x, b.x) && std::min(a.yMax(), b.yMax()) > std::max(a.y, b.y);
}

UiRect SafeArea() {
    const engine::SafeAreaInsets& in = engine::Screen::safeAreaInsets();
    return {static_cast<float>(in.left), static_cast<float>(in.bottom),
            static_cast<float>(engine::Screen::width() - in.left - in.right),
            static_cast<float>(engine::Screen::height() - in.top - in.bottom)};
}

// The rectangles of every image and label, shown or hidden, under the parts marked for this view.
std::vector<UiRect> KeptClear(KeepClear::View view, float margin) {
    std::vector<UiRect> rects;
    for (engine::SceneObject* root : engine::Engine::Current()->activeScene().rootObjects()) {
        for (const KeepClear* part : root->FindAllInChildren<KeepClear>(true)) {
            if (part->view != view) continue;
            for (const engine::Graphic* graphic : part->sceneObject().FindAllInChildren<engine::Graphic>(true)) {
                if (const auto* rect = graphic->Find<engine::RectTransform>())
                    rects.push_back(Grown(rect->screenRect(), margin));
            }
        }
    }
    return rects;
}

struct Framed {
    Vector3 position;
    float distance = 0;
};

// The free rectangles of the safe area between the parts marked for this view, or the whole safe area
// when the controls leave no room at all (the view takes it rather than vanish).
std::vector<UiRect> Rooms(KeepClear::View view, float margin) {
    const UiRect safe = SafeArea();
    const UiRect area{safe.x + margin, safe.y + margin, safe.width - 2 * margin, safe.height - 2 * margin};
    std::vector<UiRect> rooms = FreeRects(area, KeptClear(view, margin));
    if (rooms.empty()) rooms.push_back(area);
    return rooms;
}

Vector3 Middle(const std::vector<Vector3>& points) {
    const std::vector<Vector3> box = BoxCorners(points);
    return box.empty() ? Vector3{0, 0, 0} : (box.front() + box.back()) * 0.5f;
}

float HalfWidth(const std::vector<Vector3>& points, const Vector3& across) {
    float low = 0, high = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float d = Vector3::Dot(points[i], across);
        low = i == 0 ? d : std::min(low, d);
        high = i == 0 ? d : std::max(high, d);
    }
    return (high - low) * 0.5f;
}

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// The nearest camera place that holds the points in one of the rooms.
std::optional<Vector3> FitBetween(const std::vector<Vector3>& points, const engine::Quaternion& rotation,
                                  float fieldOfView, const std::vector<UiRect>& rooms) {
    std::optional<CameraFit> best;
    for (const UiRect& room : rooms) {
        const std::optional<CameraFit> fit = FitCamera(points, rotation, fieldOfView, ScreenSize(), room);
        if (fit && (!best || fit->distance < best->distance)) best = fit;
    }
    if (!best) return std::nullopt;
    return best->position;
}

std::vector<Vector3> Joined(const LevelShape& shape) {
    std::vector<Vector3> all = shape.board;
    all.insert(all.end(), shape.model.begin(), shape.model.end());
    return all;
}

}  // namespace

ScreenFraming::ScreenState ScreenFraming::ScreenNow() {
    return {engine::Screen::width(), engine::Screen::height(), engine::Screen::safeAreaInsets(),
            engine::Screen::pixelRatio()};
}

void ScreenFraming::OnUpdate() {
    const ScreenState now = ScreenNow();
    // A minimised window has no room to frame into; the next real size frames again.
    if (now.width <= 0 || now.height <= 0 || _framedFor == now) return;
    Frame();
}

void ScreenFraming::PlaceLevel(engine::SceneObject& level) {
    const Vector3 moved = PlaceModelSide(level);
    // The confetti falls on the model wherever it stands.
    engine::ParticleSystem* confetti = Storage::Instance() ? Storage::Instance()->confetti.Get() : nullptr;
    if (confetti) {
        if (!_confettiHome) _confettiHome = confetti->transform().position();
        confetti->transform().SetPosition(*_confettiHome + moved);
    }
    Frame();
}

void ScreenFraming::Frame() {
    _framedFor = ScreenNow();
    if (engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return;
    const LevelController* levels = LevelController::Instance();
    const engine::SceneObject* level = levels ? levels->CurrentLevelObject() : nullptr;
    if (!level) return;
    // The controls' rectangles must be this screen's.
    engine::Engine::Current()->Service<engine::CanvasRegistry>().DrawOrder();
    const LevelShape shape = LevelShape::Of(*level);
    FramePlay(shape);
    FrameWin(shape);
}

void ScreenFraming::FramePlay(const LevelShape& shape) {
    engine::VirtualCamera* camera = _playCamera.Get();
    const std::vector<Vector3> points = Joined(shape);
    if (!camera || points.empty()) return;
    const float margin = _marginCss * engine::Screen::pixelRatio();
    const engine::Quaternion rotation = camera->transform().rotation();
    // Nearer, the board (nearer the camera) grows faster than the model behind or beside it: a room is
    // narrowed step by step until the two stay apart on the screen.
    auto apart = [&](const Vector3& at) {
        const UiRect board = ScreenBounds(shape.board, at, rotation, _fieldOfView);
        const UiRect model = ScreenBounds(shape.model, at, rotation, _fieldOfView);
        return !Meet(Grown(board, margin), model);
    };
    std::optional<CameraFit> best;
    for (UiRect room : Rooms(KeepClear::View::Play, margin)) {
        for (int attempt = 0; attempt < kNarrowings; ++attempt) {
            const std::optional<CameraFit> fit = FitCamera(points, rotation, _fieldOfView, ScreenSize(), room);
            if (!fit) break;
            if (apart(fit->position)) {
                if (!best || fit->distance < best->distance) best = fit;
                break;
            }
            room = Grown(room, -std::min(room.width, room.height) * kNarrowing);
        }
    }
    if (best) camera->transform().SetPosition(best->position);
}

void ScreenFraming::FrameWin(const LevelShape& shape) {
    engine::VirtualCamera* camera = _winCamera.Get();
    if (!camera || shape.turningModel.empty()) return;
    const float margin = _marginCss * engine::Screen::pixelRatio();
    const auto framed = FitBetween(shape.turningModel, camera->transform().rotation(), _fieldOfView,
                                   Rooms(KeepClear::View::Win, margin));
    if (framed) camera->transform().SetPosition(*framed);
}

Vector3 ScreenFraming::PlaceModelSide(engine::SceneObject& level) {
    const engine::VirtualCamera* camera = _playCamera.Get();
    const SlotController* board = level.FindInChildren<SlotController>(true);
    if (!camera || !board || engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return {};
    // Everything of the level beside the board moves with the model: the model, its pedestal, its ghost
    // (the board's siblings, at the first level up where it has any).
    const engine::Transform* branch = &board->transform();
    while (branch->parent() && branch->parent()->children().size() == 1 && branch != &level.transform())
        branch = branch->parent();
    std::vector<engine::Transform*> modelSide;
    if (branch->parent()) {
        for (engine::Transform* sibling : branch->parent()->children()) {
            if (sibling != branch) modelSide.push_back(sibling);
        }
    }
    if (modelSide.empty()) return {};
    // The controls' rectangles must be this screen's.
    engine::Engine::Current()->Service<engine::CanvasRegistry>().DrawOrder();
    const float margin = _marginCss * engine::Screen::pixelRatio();
    const bool sideways = engine::Screen::sideways();
    const LevelShape shape = LevelShape::Of(level);
    const engine::Transform& pose = camera->transform();
    const ViewLens lens{pose.rotation(), _fieldOfView, ScreenSize()};

    // Two ways to stand: a small gap behind the board (beside it, sideways), or wherever leaves the board
    // the most room; the one whose framing shows the larger board wins.
    Vector3 away = sideways ? pose.right() : pose.forward();
    away.y = 0;
    away = away.Normalized();
    const Vector3 boardMiddle = Middle(shape.board), modelMiddle = Middle(shape.model);
    const engine::Vector2 screen = ScreenSize();
    // Frames the play view with the model moved so; how good the view then is (the board's share of the
    // screen counts most, the model's too), or -1 when the two meet.
    auto worth = [&](const Vector3& move) {
        LevelShape placed = shape;
        for (Vector3& p : placed.model) p = p + move;
        FramePlay(placed);
        const UiRect board = ScreenBounds(placed.board, pose.position(), pose.rotation(), _fieldOfView);
        const UiRect model = ScreenBounds(placed.model, pose.position(), pose.rotation(), _fieldOfView);
        if (Meet(Grown(board, margin), model)) return -1.0f;
        const float boardShare = sideways ? board.height / screen.y : board.width / screen.x;
        return std::pow(boardShare, kBoardWeight) * std::pow(model.height / screen.y, 1 - kBoardWeight);
    };
    Vector3 best{0, 0, 0};
    float bestWorth = -1;
    auto consider = [&](const Vector3& move) {
        const float value = worth(move);
        if (value > bestWorth) {
            bestWorth = value;
            best = move;
        }
        return value;
    };
    // The nearest gap at which the two stay apart on the screen.
    for (int step = 1; step <= kGapSteps; ++step) {
        const float apart =
            HalfWidth(shape.board, away) + HalfWidth(shape.model, away) + _modelGap * static_cast<float>(step);
        Vector3 beside = boardMiddle + away * apart - modelMiddle;
        beside.y = 0;
        if (consider(beside) >= 0) break;
    }
    if (const auto roomy = PlaceModel(shape, lens, Rooms(KeepClear::View::Play, margin), sideways, _modelGap, margin))
        consider(*roomy);
    for (engine::Transform* part : modelSide) part->SetPosition(part->position() + best);
    return best;
}

std::optional<ScreenFraming::View> ScreenFraming::CurrentView() {
    const LevelController* levels = LevelController::Instance();
    const engine::SceneObject* level = levels ? levels->CurrentLevelObject() : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    if (!level || !camera) return std::nullopt;
    const LevelShape shape = LevelShape::Of(*level);
    return View{ScreenBounds(shape.board, *camera), ScreenBounds(shape.model, *camera)};
}

}  // namespace game
