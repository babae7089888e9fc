#pragma once
#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

// How much a frame cache keeps beyond what one frame uses.
struct CacheBounds {
    std::size_t entries;
    std::size_t bytes;
};

// Keeps what was made for a key (a picture's texture, a text's, a font) from frame to frame. Past its
// bounds, the end of a frame drops the entries used longest ago, never one the frame itself used: the cache
// holds at most its bounds, or what one frame shows when that is more.
template <class Key, class Value>
class FrameCache {
  public:
    explicit FrameCache(CacheBounds bounds) : bounds_(bounds) {}

    // The value kept for key, marked as used in this frame. When there is none, make() builds it and
    // returns it with the bytes it holds.
    template <class Make>
    Value& Get(const Key& key, Make make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            std::pair<Value, std::size_t> made = make();
            bytes_ += made.second;
            found = entries_.emplace(key, Entry{std::move(made.first), made.second, frame_}).first;
        }
        found->second.lastUsed = frame_;
        return found->second.value;
    }

    // Drops at once every value whose key the predicate picks.
    template <class Pick>
    void EraseIf(Pick pick) {
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (!pick(entry->first)) {
                ++entry;
                continue;
            }
            bytes_ -= entry->second.bytes;
            entry = entries_.erase(entry);
        }
    }

    void EndFrame() {
        if (entries_.size() > bounds_.entries || bytes_ > bounds_.bytes) Trim();
        ++frame_;
    }

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        Value value;
        std::size_t bytes;
        unsigned long lastUsed;
    };
    using Iterator = typename std::map<Key, Entry>::iterator;

    void Trim() {
        std::vector<Iterator> unused;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->second.lastUsed != frame_) unused.push_back(entry);
        }
        std::sort(unused.begin(), unused.end(),
                  [](Iterator a, Iterator b) { return a->second.lastUsed < b->second.lastUsed; });
        for (Iterator entry : unused) {
            if (entries_.size() <= bounds_.entries && bytes_ <= bounds_.bytes) break;
            bytes_ -= entry->second.bytes;
            entries_.erase(entry);
        }
    }

    CacheBounds bounds_;
    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    unsigned long frame_ = 0;
};
