#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Catalogue.h"
#include "platform/Color.h"
#include "platform/Element.h"
#include "platform/FieldTable.h"
#include "platform/Key.h"
#include "platform/KeyboardFocus.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneFade.h"
#include "platform/Scheduler.h"
#include "platform/ScriptActions.h"
#include "platform/Time.h"

// The engine the game runs on: scenes built by layout functions, the frame loop, routines, the
// scene-fade, input, randomness and the platform's services. One call of Frame advances one frame.
class Engine {
  public:
    using SceneBuilder = std::function<void(Engine&, Scene&)>;

    // resetProcessValues puts every process-wide value of the game back to its start value; it runs here,
    // at process start, so that every engine begins from a fresh process state.
    Engine(Platform& platform, std::uint64_t seed, const std::function<void()>& resetProcessValues = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Builds the first scene at once, before the first frame (asked for during a frame, it waits for step 6
    // like LoadScene). False for an unknown name.
    bool OpenFirstScene(const std::string& name);
    // Loads the scene in step 6 of the current frame (or of the next one, when called between frames).
    void LoadScene(const std::string& name);
    void FadeToScene(const std::string& name, Color color, float speed);
    const SceneFade& fade() const { return fade_; }

    Scene* activeScene() const { return scene_.get(); }
    std::string ActiveSceneName() const { return scene_ ? scene_->name() : std::string(); }

    void QueuePress(Element& element);
    void QueueKey(Key key);
    // Did the key go down in this frame?
    bool KeyWentDown(Key key) const;
    // The element with the keyboard focus on the active screen (a control, or a board's cell), null when
    // the screen has nowhere for it to rest; and what its ring is drawn around, null while it is hidden.
    Element* FocusedElement() const;
    Element* FocusRingElement() const;
    // Moves the keyboard focus to a control or a board's cell of the active screen and shows its ring.
    void MoveFocusTo(Element& element);

    void Frame(Micros dt);
    long long frame() const { return frame_; }
    Micros now() const { return now_; }
    Micros deltaTime() const { return dt_; }

    Scheduler& scheduler() { return scheduler_; }
    int RandomRange(int min, int max) { return random_.Range(min, max); }
    Platform& platform() const { return platform_; }
    void Log(const std::string& line) { platform_.Log(line); }
    void Quit() { platform_.QuitRequested(); }
    int ScreenWidth() const { return platform_.ScreenWidth(); }
    int ScreenHeight() const { return platform_.ScreenHeight(); }
    // The canvas the scene is arranged on for the screen's shape, in reference pixels (see ScreenShape).
    Rect Canvas() const;

    // A copy of the template (its subtree, without components) as the last child of parent.
    Element& Instantiate(const Element& templ, Element& parent);
    // Destroys the element in step 5 of the first frame at least delaySeconds from now.
    void Destroy(Element& element, double delaySeconds);

    FieldTable& processValues() { return processValues_; }
    ScriptActions& scriptActions() { return scriptActions_; }
    Catalogue& catalogue() { return catalogue_; }
    const Catalogue& catalogue() const { return catalogue_; }

    // The earliest time at which a frame has work to do without input: now while a fade, an animation, a
    // scene load or a routine waiting for a frame needs the next frame; else the due time of the earliest
    // timed wait or delayed destruction; none when nothing is pending. The window loop sleeps until then.
    std::optional<Micros> NextWake() const;

  private:
    struct DelayedDestroy {
        std::weak_ptr<Element> element;
        Micros due;
    };

    void DeliverInput();
    // Runs the press handler of an element of the active scene that is shown and interactable.
    bool Activate(Element& element);
    void DestroyDue();
    void CarryOutSceneLoad();
    bool BuildScene(const std::string& name);

    Platform& platform_;
    Random random_;
    Scheduler scheduler_;
    SceneFade fade_;
    FieldTable processValues_;
    ScriptActions scriptActions_;
    Catalogue catalogue_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingLoad_;
    std::vector<std::weak_ptr<Element>> queuedPresses_;
    std::vector<Key> queuedKeys_;
    std::vector<Key> keysDown_;
    KeyboardFocus focus_;
    std::vector<DelayedDestroy> delayed_;
    bool busy_ = false;  // a frame or a scene build is walking the scene
    long long frame_ = 0;
    Micros now_ = 0;
    Micros dt_ = 0;
};
