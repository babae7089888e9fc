#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/AdClient.h"

// An advert service for unit tests: records loads and shows as event lines, and loads only when the test
// says so (finishLoads), like a network answering at a moment the test picks.
class FakeAdClient : public AdClient {
  public:
    explicit FakeAdClient(std::vector<std::string>& events) : events_(events) {}

    class Advert : public InterstitialAd {
      public:
        Advert(FakeAdClient& client, std::string unit) : client_(client), unit(std::move(unit)) {}
        ~Advert() override { ++client_.released; }
        void LoadAd(const AdRequest&) override {
            client_.events_.push_back("ad: load " + unit);
            requested = true;
        }
        bool IsLoaded() const override { return requested && !shown && client_.finishLoads; }
        void Show() override {
            if (!IsLoaded()) return;
            shown = true;
            client_.events_.push_back("ad: show " + unit);
        }

        FakeAdClient& client_;
        std::string unit;
        bool requested = false;
        bool shown = false;
    };

    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override {
        auto advert = std::make_unique<Advert>(*this, unitId);
        last = advert.get();
        ++created;
        return advert;
    }

    bool finishLoads = false;
    int created = 0;
    int released = 0;
    Advert* last = nullptr;

  private:
    std::vector<std::string>& events_;
};
