#pragma once
#include <map>
#include <string>

#include "platform/Bitmap.h"
#include "platform/PictureStyle.h"
#include "platform/SoundStyle.h"

// The named pictures and sound clips of the app, filled by the layout and read by the backends, and the
// pictures read from files while the app runs.
class Catalogue {
  public:
    // A picture read from a file, under a name an element can show. Every store gets a new revision, so
    // that a backend keeping a copy knows when the picture under a name has changed.
    struct StoredBitmap {
        Bitmap bitmap;
        unsigned long revision = 0;
    };

    void AddPicture(const std::string& name, PictureStyle style) { pictures_[name] = style; }
    void AddSound(const std::string& name, SoundStyle style) { sounds_[name] = std::move(style); }
    // The word a screen reader adds for a control that wears the picture: the state it shows ("on").
    void DescribePicture(const std::string& name, std::string words) {
        descriptions_[name] = std::move(words);
    }
    const PictureStyle* Picture(const std::string& name) const {
        auto found = pictures_.find(name);
        return found == pictures_.end() ? nullptr : &found->second;
    }
    const std::string* PictureDescription(const std::string& name) const {
        auto found = descriptions_.find(name);
        return found == descriptions_.end() ? nullptr : &found->second;
    }
    const SoundStyle* Sound(const std::string& name) const {
        auto found = sounds_.find(name);
        return found == sounds_.end() ? nullptr : &found->second;
    }

    void AddBitmap(const std::string& name, Bitmap bitmap) {
        bitmaps_[name] = {std::move(bitmap), ++revisions_};
    }
    const StoredBitmap* BitmapNamed(const std::string& name) const {
        auto found = bitmaps_.find(name);
        return found == bitmaps_.end() ? nullptr : &found->second;
    }

  private:
    std::map<std::string, StoredBitmap> bitmaps_;
    unsigned long revisions_ = 0;
    std::map<std::string, PictureStyle> pictures_;
    std::map<std::string, SoundStyle> sounds_;
    std::map<std::string, std::string> descriptions_;
};
