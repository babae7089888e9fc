#include "system/HostSystemInfo.h"

HostSystemInfo::HostSystemInfo(std::function<HostFacts()> readHost, GraphicsFacts graphics,
                               std::function<DisplayMode()> display)
    : readHost_(std::move(readHost)), graphics_(std::move(graphics)), display_(std::move(display)) {}

void HostSystemInfo::SetSources(std::function<HostFacts()> readHost, std::function<DisplayMode()> display) {
    readHost_ = std::move(readHost);
    host_.reset();
    display_ = std::move(display);
}

const HostFacts& HostSystemInfo::Host() const {
    if (!host_) host_ = readHost_ ? readHost_() : HostFacts{};
    return *host_;
}
