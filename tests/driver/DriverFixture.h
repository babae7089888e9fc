#pragma once
#include <sstream>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/ScriptDriver.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "support/TempFolder.h"

// A small stand-in for the app's scenes: a splash that fades to a menu after 2 s, and a menu with
// controls in every state the driver must tell apart, two boards (a hidden one first) and readable parts.
class DriverFixture {
  public:
    class SplashWait : public Component {
      public:
        const char* ClassName() const override { return "SplashWait"; }
        void Start() override { StartRoutine(Wait()); }
        Routine Wait() {
            co_await WaitSeconds{2};
            engine().FadeToScene("Menu", Color::Black(), 2);
        }
    };

    class Counter : public Component {
      public:
        const char* ClassName() const override { return "Counter"; }
        void Update() override {
            if (engine().KeyWentDown(Key::Space)) ++spaces;
            if (engine().KeyWentDown(Key::Back)) ++backs;
        }
        void DescribeFields(FieldTable& table) const override {
            table.Add("spaces", spaces);
            table.Add("backs", backs);
        }
        int spaces = 0;
        int backs = 0;
    };

    explicit DriverFixture(const std::string& firstScene = "Menu") : engine_(platform_, 1) {
        engine_.RegisterScene("Splash", [](Engine&, Scene& scene) {
            scene.root().AddChild("Logo").AddComponent<SplashWait>();
        });
        engine_.RegisterScene("Menu", [this](Engine& engine, Scene& scene) { BuildMenu(engine, scene); });
        engine_.OpenFirstScene(firstScene);
    }

    // Runs the script; returns everything printed since the first scene was opened, with the data
    // folder's path written as DATA.
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        return Run(in);
    }
    std::string Run(std::istream& script) {
        out_.str("");
        status_ = driver_.Run(script);
        std::string out = out_.str();
        const std::string folder = data_.path().string();
        for (std::size_t at = out.find(folder); at != std::string::npos; at = out.find(folder, at))
            out.replace(at, folder.size(), "DATA");
        return out;
    }
    int status() const { return status_; }
    Engine& engine() { return engine_; }

  private:
    static Element& Button(Element& parent, const std::string& name, const std::string& operation,
                           std::function<void()> handler, const std::string& argument = "") {
        Element& button = parent.AddChild(name);
        button.press = PressBinding{operation, argument, std::move(handler)};
        return button;
    }

    static void Board(Element& parent, const std::string& name, int size) {
        Element& board = parent.AddChild(name);
        board.gridColumns = size;
        for (int i = 0; i < size * size; ++i) {
            Element& cell = board.AddChild("Cell" + std::to_string(i));
            cell.picture = "unSelectedSprite";
            Element* self = &cell;
            cell.press = PressBinding{"Logic.UserTurn", "", [self] {
                                          self->tag = "Selected";
                                          self->picture = "UserSprite";
                                      }};
        }
        board.child(2)->tag = "Blocked";
    }

    void BuildMenu(Engine& engine, Scene& scene) {
        Element& root = scene.root();
        engine.processValues().Add("Flow.Level", level_);
        Element& hidden = root.AddChild("HiddenPanel");
        hidden.active = false;
        Button(hidden, "Secret", "Flow.Secret", [] {});
        Button(
            hidden, "HiddenSize", "Flow.Size", [] {}, "4/4");
        Board(hidden, "Board4", 4);
        Element& panel = root.AddChild("Panel");
        for (const char* size : {"3/3", "4/4"}) {
            Button(
                panel, std::string("Size") + size[0], "Flow.Size", [this, size] { level_ = size; }, size);
        }
        Button(panel, "Locked", "Flow.Locked", [] {}).interactable = false;
        Button(panel, "Share", "Flow.Share", [&engine] {
            engine.Log("sharing");
            engine.platform().OpenLink("https://example.org/share?text=Hi%20there");
            engine.platform().CaptureScreen("captured.png");
            engine.activeScene()->Find("ClickAud")->GetComponent<SoundSource>()->Play();
        });
        Button(panel, "Quit", "Flow.Quit", [&engine] { engine.Quit(); });
        Button(panel, "HideBoard", "Flow.HideBoard", [&root] { root.Find("Board3")->active = false; });
        Element& title = root.AddChild("Title");
        title.text = "Best: 6";
        root.AddChild("Blank");
        root.AddChild("ClickAud").AddComponent<SoundSource>().volume = 0.5f;
        Animator& animator = root.AddChild("GameOverPanel").AddComponent<Animator>();
        animator.SetBool("GameOver", true);
        root.AddChild("Counter").AddComponent<Counter>();
        Board(root, "Board3", 3);
    }

    TempFolder data_;
    std::ostringstream out_;
    HeadlessPlatform platform_{out_, data_.path().string()};
    Engine engine_;
    ScriptDriver driver_{engine_, platform_};
    std::string level_ = "3/3";
    int status_ = -1;
};
