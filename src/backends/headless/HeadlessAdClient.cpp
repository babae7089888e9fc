#include "backends/headless/HeadlessAdClient.h"

#include <utility>

// One advert object of the headless service: loaded when its due time is reached, shown at most once.
class HeadlessInterstitial : public InterstitialAd {
  public:
    explicit HeadlessInterstitial(HeadlessAdClient& client) : client_(client) {}

    void LoadAd(const AdRequest&) override {
        client_.echo_("ad: load");
        shown_ = false;
        if (client_.fill_) due_ = client_.Now() + *client_.fill_;
    }
    bool IsLoaded() const override { return !shown_ && due_ && client_.Now() >= *due_; }
    void Show() override {
        if (!IsLoaded()) return;
        shown_ = true;
        client_.echo_("ad: show");
    }

  private:
    HeadlessAdClient& client_;
    std::optional<Micros> due_;
    bool shown_ = false;
};

HeadlessAdClient::HeadlessAdClient(Echo echo) : echo_(std::move(echo)) {}

std::unique_ptr<InterstitialAd> HeadlessAdClient::CreateInterstitial(const std::string&) {
    return std::make_unique<HeadlessInterstitial>(*this);
}
