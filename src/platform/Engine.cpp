/*
 * Drives the game one frame at a time: the clock moves, queued input is delivered, components
 * update, routines resume, due elements are destroyed and a waiting scene load is carried out.
 * Input, destruction and loads asked for along the way are queued, so the tree is not pulled down
 * under the code walking it. BuildScene puts a new scene in place, either at once from
 * OpenFirstScene or through pendingLoad_ at the end of a frame.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <utility>

#include "platform/Animator.h"
#include "platform/FocusOrder.h"
#include "platform/ScreenShape.h"

Engine::Engine(Platform& platform, std::uint64_t seed, const std::function<void()>& resetProcessValues)
    : platform_(platform), random_(seed) {
    if (resetProcessValues) resetProcessValues();
}

Engine::~Engine() {
    // Members declared after scene_, such as focus_ and delayed_, would be destroyed before it;
    // resetting it here lets the scene go while the whole engine still stands.
    scene_.reset();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool Engine::OpenFirstScene(const std::string& name) {
    // Asked for while a frame or a scene build walks the scene: it is carried out in step 6, like a load.
    if (busy_) {
        if (!HasScene(name)) return false;
        pendingLoad_ = name;
        return true;
    }
    return BuildScene(name);
}

void Engine::LoadScene(const std::string& name) {
    // A later request replaces one still waiting, and an unknown name leaves the current scene in
    // place.
    pendingLoad_ = name;
}

void Engine::FadeToScene(const std::string& name, Color color, float speed) {
    fade_.Request(name, color, speed, now_);
}

void Engine::QueuePress(Element& element) {
    queuedPresses_.push_back(element.handle());
}

void Engine::QueueKey(Key key) {
    queuedKeys_.push_back(key);
}

bool Engine::KeyWentDown(Key key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void Engine::Frame(Micros dt) {
    busy_ = true;
    // 1. time
    ++frame_;
    dt_ = dt;
    now_ += dt;
    scheduler_.SetClock(frame_, now_);
    // 2. presses and key-downs
    DeliverInput();
    // 3. per-frame checks
    if (scene_) scene_->UpdateAll();
    // 4. routines
    scheduler_.ResumeDue();
    // 5. delayed destruction, then the fade
    DestroyDue();
    if (auto load = fade_.Advance(now_)) pendingLoad_ = *load;
    // 6. scene load
    CarryOutSceneLoad();
    busy_ = false;
}

Rect Engine::Canvas() const {
    const ScreenShape shape = ScreenShape::Of(ScreenWidth(), ScreenHeight());
    return {0, 0, shape.width, shape.height};
}

Element* Engine::FocusedElement() const {
    return scene_ ? focus_.Focused(FocusOrder(scene_->root(), Canvas())) : nullptr;
}

Element* Engine::FocusRingElement() const {
    return scene_ && focus_.shown() ? focus_.Ring(FocusOrder(scene_->root(), Canvas())) : nullptr;
}

void Engine::MoveFocusTo(Element& element) {
    if (element.scene() == scene_.get()) focus_.MoveTo(element);
}

void Engine::DeliverInput() {
    // Taking the queues whole makes input queued by a handler wait for the next frame, while
    // keysDown_ keeps answering KeyWentDown for the rest of this one.
    keysDown_ = std::move(queuedKeys_);
    queuedKeys_.clear();
    std::vector<std::weak_ptr<Element>> presses = std::move(queuedPresses_);
    queuedPresses_.clear();
    for (auto& handle : presses) {
        std::shared_ptr<Element> element = handle.lock();
        if (element && Activate(*element)) focus_.Pressed(*element);
    }
    // The keys that use the focus act on the screen as the presses left it. The space key keeps its
    // meaning for the components that read it as well.
    for (Key key : keysDown_) {
        if (!scene_ || (key == Key::Space && scene_->SpaceKeyKept())) continue;
        // The order is worked out afresh for each key, since the one before may have run a handler
        // that changed the tree.
        if (Element* target = focus_.Handle(FocusOrder(scene_->root(), Canvas()), key)) Activate(*target);
    }
}

bool Engine::Activate(Element& element) {
    if (element.scene() != scene_.get() || !element.ActiveInHierarchy()) return false;
    if (!element.interactable || !element.press || !element.press->handler) return false;
    // The handler may change the binding; run a copy.
    auto handler = element.press->handler;
    handler();
    return true;
}

void Engine::DestroyDue() {
    std::vector<DelayedDestroy> due;
    auto notYet = [this](const DelayedDestroy& entry) { return entry.due > now_; };
    // Entries still waiting go to the front and the due ones follow in the order asked. At time
    // 100, dues of 90, 120 and 100 leave 120 waiting and take out the other two. They leave
    // delayed_ before the loop, so a destructor that calls Destroy does not disturb it.
    auto split = std::stable_partition(delayed_.begin(), delayed_.end(), notYet);
    due.assign(split, delayed_.end());
    delayed_.erase(split, delayed_.end());
    for (auto& entry : due) {
        if (auto element = entry.element.lock()) element->DestroyNow();
    }
}

void Engine::CarryOutSceneLoad() {
    if (!pendingLoad_) return;
    const std::string name = *pendingLoad_;
    // Cleared before the build, so a load requested by the builder survives for the next frame.
    pendingLoad_.reset();
    BuildScene(name);
    fade_.SceneLoaded(now_);
}

bool Engine::BuildScene(const std::string& name) {
    auto builder = builders_.find(name);
    if (builder == builders_.end()) return false;
    const bool wasBusy = std::exchange(busy_, true);
    // The old scene and everything it owns go before the new one is built.
    scene_.reset();
    // These refer to elements of the old scene; queued keys belong to no element and are kept.
    delayed_.clear();
    queuedPresses_.clear();
    scene_ = std::make_unique<Scene>(*this, name);
    builder->second(*this, *scene_);
    platform_.SceneLoaded(name);
    scene_->EnableAndStart();
    busy_ = wasBusy;
    return true;
}

Element& Engine::Instantiate(const Element& templ, Element& parent) {
    return parent.AdoptChild(templ.Copy());
}

void Engine::Destroy(Element& element, double delaySeconds) {
    // A negative delay counts as zero. A zero delay asked for before step 5 falls due in the same
    // frame, because its due time equals now_.
    delayed_.push_back({element.handle(), now_ + SecondsToMicros(std::max(0.0, delaySeconds))});
}

std::optional<Micros> Engine::NextWake() const {
    if (fade_.running() || pendingLoad_) return now_;
    if (scene_) {
        for (Component* component : scene_->components()) {
            if (auto* animator = dynamic_cast<Animator*>(component); animator && animator->Animating())
                return now_;
        }
    }
    std::optional<Micros> wake = scheduler_.NextWake();
    // With a routine due at 500 and a destruction due at 300, the answer is 300.
    for (const DelayedDestroy& entry : delayed_) {
        if (!wake || entry.due < *wake) wake = entry.due;
    }
    return wake;
}
