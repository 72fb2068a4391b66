// Like controls of a page form one array keyed by their design indexes. An
// array may start at 0 or 1, have gaps, and grow at run time by cloning its
// lowest element.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "forms/control.h"

namespace forms {

class ControlArrayBase : public ArrayEvents {
public:
    ControlArrayBase(Form* form, const QString& name);
    virtual ~ControlArrayBase();
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;

    const QString& Name() const { return name_; }
    Form* form() const { return form_; }
    int Count() const { return int(items_.size()); }
    int LBound() const;
    int UBound() const;
    bool contains(int index) const { return items_.count(index) != 0; }
    std::vector<int> indexes() const;
    Control* at(int index) const;

protected:
    // A design-time element: it takes the array's place among the page's
    // controls, so it paints where the array is declared.
    void attach(Control* c);
    void detach(int index);
    [[noreturn]] void missing(int index) const;

    Form* form_;
    QString name_;
    int declared_ = 0;
    std::map<int, Control*> items_;
};

template <class T>
class ControlArray : public ControlArrayBase {
public:
    using ControlArrayBase::ControlArrayBase;

    // A design-time element.
    T& add(int index)
    {
        auto c = std::make_unique<T>(form_, name_, index);
        T& ref = *c;
        attach(c.get());
        owned_[index] = std::move(c);
        return ref;
    }

    T& operator[](int index) const
    {
        auto it = owned_.find(index);
        if (it == owned_.end())
            missing(index);
        return *it->second;
    }
    T& operator()(int index) const { return (*this)[index]; }

    // Adds an element at run time: a copy of the lowest element's design
    // properties, hidden until the page shows it.
    T& Load(int index)
    {
        if (contains(index))
            return (*this)[index];
        if (owned_.empty())
            throw std::logic_error("Load on an empty control array");
        const T& proto = *owned_.begin()->second;
        T& c = add(index);
        c.copyFrom(proto);
        c.setVisible(false);
        // Loaded at run time, it lies in front, as a new control would.
        c.ZOrder(0);
        return c;
    }

    void Unload(int index)
    {
        auto it = owned_.find(index);
        if (it == owned_.end())
            return;
        detach(index);
        owned_.erase(it);
    }

    class iterator {
    public:
        using Inner = typename std::map<int, std::unique_ptr<T>>::const_iterator;
        explicit iterator(Inner i) : i_(i) {}
        T& operator*() const { return *i_->second; }
        T* operator->() const { return i_->second.get(); }
        iterator& operator++() { ++i_; return *this; }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }
        bool operator==(const iterator& o) const { return i_ == o.i_; }
    private:
        Inner i_;
    };
    iterator begin() const { return iterator(owned_.begin()); }
    iterator end() const { return iterator(owned_.end()); }

private:
    std::map<int, std::unique_ptr<T>> owned_;
};

} // namespace forms
