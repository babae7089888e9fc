#include "backends/sdl/HouseAdClient.h"

#include "backends/sdl/HouseAdCreative.h"

// One advert object of the house network: its load is shared with the loader's thread, which marks it
// ready; releasing the object drops the load.
class HouseInterstitial : public InterstitialAd {
  public:
    HouseInterstitial(HouseAdClient& client, std::string unitId)
        : client_(client), unitId_(std::move(unitId)) {}

    void LoadAd(const AdRequest&) override {
        load_ = std::make_shared<HouseAdLoader::Load>();
        card_ = client_.Serve(unitId_, load_);
    }
    bool IsLoaded() const override { return card_ && load_ && load_->ready.load(std::memory_order_acquire); }
    void Show() override {
        if (!IsLoaded()) return;
        client_.Present(*card_);
        load_.reset();  // an advert shows once
    }

  private:
    HouseAdClient& client_;
    std::string unitId_;
    std::shared_ptr<HouseAdLoader::Load> load_;
    std::optional<std::size_t> card_;
};

HouseAdClient::HouseAdClient(std::optional<Micros> fill, const SteadyClock::Source& clock)
    : fill_(fill), overlay_(clock), loader_(clock) {}

std::unique_ptr<InterstitialAd> HouseAdClient::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<HouseInterstitial>(*this, unitId);
}

std::optional<std::size_t> HouseAdClient::Serve(const std::string& unitId,
                                                const std::shared_ptr<HouseAdLoader::Load>& load) {
    const std::string prefix = kUnitPrefix;
    if (!fill_ || unitId.size() <= prefix.size() || unitId.rfind(prefix, 0) != 0) return std::nullopt;
    const std::size_t card = served_++ % HouseAdCreative::All().size();
    loader_.Start(load, *fill_);
    return card;
}

void HouseAdClient::Present(std::size_t card) {
    overlay_.Open(HouseAdCreative::All()[card]);
}
