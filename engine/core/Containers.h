/*
 * Wraps a vector and a string-keyed map of raw pointers so that each stored pointer owns one
 * reference. Null is never stored, which lets the loops retain and release without checks.
 * Removals update the container first and release last, because a release can run a destructor
 * that comes back to the same container.
 */
#pragma once
// Containers that retain what they hold: push retains, erase/pop/clear
// release, a copy retains every element again, destruction releases all.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// T needs retain() and release(). Iterators are const, so a slot cannot be overwritten without the
// counts being adjusted.
template <class T>
class RetainVector {
public:
    using iterator = typename std::vector<T*>::const_iterator;

    RetainVector() = default;
    RetainVector(std::initializer_list<T*> items) { for (T* t : items) pushBack(t); }
    RetainVector(const RetainVector& o) : items_(o.items_) { for (T* t : items_) t->retain(); }
    RetainVector(RetainVector&& o) noexcept : items_(std::move(o.items_)) { o.items_.clear(); }
    RetainVector& operator=(const RetainVector& o) {
        // The copy retains the new items before the old ones are released at the end of the block,
        // so an item in both lists survives even if this list held its last reference.
        if (this != &o) { RetainVector copy(o); std::swap(items_, copy.items_); }
        return *this;
    }
    RetainVector& operator=(RetainVector&& o) noexcept {
        // The references change hands without touching the counts; o is emptied so that its
        // destructor does not release them a second time.
        if (this != &o) { clear(); items_ = std::move(o.items_); o.items_.clear(); }
        return *this;
    }
    ~RetainVector() { clear(); }

    void pushBack(T* item) { if (item) { item->retain(); items_.push_back(item); } }
    void insert(std::size_t index, T* item) {
        if (!item) return;
        item->retain();
        // An index past the end appends: inserting at 9 in a list of 3 puts the item at 3.
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), item);
    }
    void popBack() {
        if (items_.empty()) return;
        T* last = items_.back();
        items_.pop_back();
        last->release();
    }
    void erase(std::size_t index) {
        if (index >= items_.size()) return;
        T* item = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        item->release();
    }
    // Removes the first occurrence; true when found.
    bool eraseObject(T* item) {
        // Duplicates each hold their own reference: removing a from [a, b, a] leaves [b, a] and
        // releases a once.
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return false;
        items_.erase(it);
        item->release();
        return true;
    }
    void clear() {
        std::vector<T*> old;
        // Destructors run by the loop see an empty list, and whatever they add to it is kept.
        old.swap(items_);
        for (T* t : old) t->release();
    }
    void replace(std::size_t index, T* item) {
        if (index >= items_.size() || !item) return;
        // Retaining first matters when an item replaces itself: a count of 1 goes to 2 and back to
        // 1 instead of reaching 0.
        item->retain();
        T* old = items_[index];
        items_[index] = item;
        old->release();
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* at(std::size_t i) const { return i < items_.size() ? items_[i] : nullptr; }
    // Unlike at(), this does not check the range; i must be below size().
    T* operator[](std::size_t i) const { return items_[i]; }
    T* front() const { return items_.empty() ? nullptr : items_.front(); }
    T* back() const { return items_.empty() ? nullptr : items_.back(); }
    bool contains(const T* item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    // -1 when absent.
    long indexOf(const T* item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }
    iterator begin() const { return items_.begin(); }
    iterator end() const { return items_.end(); }
    const std::vector<T*>& raw() const { return items_; }

private:
    std::vector<T*> items_;
};

// Declares copy operations but no move, so std::move on a map still copies it and retains each
// value.
template <class T>
class RetainMap {
public:
    using iterator = typename std::unordered_map<std::string, T*>::const_iterator;

    RetainMap() = default;
    RetainMap(const RetainMap& o) : map_(o.map_) { for (auto& kv : map_) kv.second->retain(); }
    RetainMap& operator=(const RetainMap& o) {
        if (this != &o) { RetainMap copy(o); std::swap(map_, copy.map_); }
        return *this;
    }
    ~RetainMap() { clear(); }

    // Replaces (and releases) a value already stored under the key.
    void insert(const std::string& key, T* value) {
        if (!value) return;
        // Taken before the old value is released, so storing the same object under its key again
        // cannot destroy it.
        value->retain();
        auto it = map_.find(key);
        if (it != map_.end()) {
            T* old = it->second;
            it->second = value;
            old->release();
        } else {
            map_.emplace(key, value);
        }
    }
    // The pointer is borrowed: a caller that keeps it beyond the entry's life must retain it.
    T* find(const std::string& key) const {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : it->second;
    }
    bool erase(const std::string& key) {
        auto it = map_.find(key);
        if (it == map_.end()) return false;
        // Saved first, since erasing invalidates the iterator.
        T* old = it->second;
        map_.erase(it);
        old->release();
        return true;
    }
    void clear() {
        std::unordered_map<std::string, T*> old;
        old.swap(map_);
        for (auto& kv : old) kv.second->release();
    }
    std::size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    iterator begin() const { return map_.begin(); }
    iterator end() const { return map_.end(); }

private:
    std::unordered_map<std::string, T*> map_;
};

}  // namespace engine
