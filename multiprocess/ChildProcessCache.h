#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <tuple>
#include <utility>

#include <VORNBase/String.h>
#include <VORNKel/Document.h>
#include <VORNKel/InputProductStructure.h>

/// The documents and product structures that a child process used last, so that the jobs for the
/// parts of one file read it once. What it hands out is good until the next job asks.
class VORNKelChildProcessCache {
 public:
  static VORNKelChildProcessCache& Get() {
    static VORNKelChildProcessCache cache;
    return cache;
  }

  VORNKelDocument& GetOrCreateDocument(const VORNString& file) {
    VORNKelDocument* document = documents_.Find(file);
    return document ? *document : documents_.Create(file, file);
  }

  VORNKelInputProductStructure* FindInputProductStructure(const VORNString& file,
                                                          const VORNString& configuration) {
    return structures_.Find(file + ":" + configuration);
  }

  /// An empty one, for the caller to fill.
  VORNKelInputProductStructure& CreateInputProductStructure(const VORNString& file,
                                                            const VORNString& configuration) {
    return structures_.Create(file + ":" + configuration);
  }

  void Clear() {
    documents_.Clear();
    structures_.Clear();
  }

 private:
  template <class T>
  class RecentlyUsed {
   public:
    T* Find(const VORNString& key) {
      const auto found = std::find_if(entries_.begin(), entries_.end(),
                                      [&](const auto& entry) { return entry.first == key; });
      if (found == entries_.end()) return nullptr;
      entries_.splice(entries_.begin(), entries_, found);
      return &found->second;
    }

    template <class... Args>
    T& Create(const VORNString& key, const Args&... args) {
      if (entries_.size() == kCapacity) entries_.pop_back();
      return entries_.emplace_front(std::piecewise_construct, std::tie(key), std::tie(args...))
          .second;
    }

    void Clear() { entries_.clear(); }

   private:
    static constexpr std::size_t kCapacity = 4;

    std::list<std::pair<VORNString, T>> entries_;  // The most recently used first.
  };

  RecentlyUsed<VORNKelDocument> documents_;
  RecentlyUsed<VORNKelInputProductStructure> structures_;
};
