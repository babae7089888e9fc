#pragma once
#include <map>
#include <string>

#include "platform/PictureStyle.h"
#include "platform/SoundStyle.h"

// The named pictures and sound clips of the app, filled by the layout and read by the backends.
class Catalogue {
  public:
    void AddPicture(const std::string& name, PictureStyle style) { pictures_[name] = style; }
    void AddSound(const std::string& name, SoundStyle style) { sounds_[name] = std::move(style); }
    const PictureStyle* Picture(const std::string& name) const {
        auto found = pictures_.find(name);
        return found == pictures_.end() ? nullptr : &found->second;
    }
    const SoundStyle* Sound(const std::string& name) const {
        auto found = sounds_.find(name);
        return found == sounds_.end() ? nullptr : &found->second;
    }

  private:
    std::map<std::string, PictureStyle> pictures_;
    std::map<std::string, SoundStyle> sounds_;
};
