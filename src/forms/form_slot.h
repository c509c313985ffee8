// A form that exists only while it is loaded, as the dialogs do: each load makes it afresh
// from its design, so that nothing of an earlier opening shows.
#pragma once

#include <cassert>
#include <functional>
#include <memory>

#include "forms/form.h"

namespace forms {

// Gives a loaded form its window and takes it away again; a backend implements it.
class FormHost {
public:
    virtual ~FormHost() = default;
    // Before the form's load event: the window exists, hidden, from now on.
    virtual void open(Form& form) = 0;
    // After its unload event.
    virtual void close(Form& form) = 0;
};

template <class F>
class FormSlot {
public:
    // `make` builds the form and connects its events.
    FormSlot(FormHost& host, std::function<std::unique_ptr<F>()> make) : host_(host), make_(std::move(make)) {}
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    bool loaded() const { return live_ != nullptr; }
    F& operator*() const {
        assert(live_);
        return *live_;
    }
    F* operator->() const { return &**this; }

    // Loads the form unless it is loaded: made, given a window, its load event run.
    F& load() {
        if (live_) return *live_;
        retired_.reset();
        live_ = make_();
        live_->onCloseRequest = [this] { unload(); };
        host_.open(*live_);
        if (const auto handler = live_->onLoad) handler();
        return *live_;
    }
    // Loads the form if need be and shows it; returns at once.
    void show() { load().show(); }
    // Runs the unload event, hides the form and takes its window away. The form itself
    // lives on until the next load, as this may be run by one of its own handlers.
    void unload() {
        if (!live_) return;
        if (const auto handler = live_->onUnload) handler();
        live_->hide();
        host_.close(*live_);
        retired_ = std::move(live_);
    }

private:
    FormHost& host_;
    std::function<std::unique_ptr<F>()> make_;
    std::unique_ptr<F> live_;
    std::unique_ptr<F> retired_;
};

}  // namespace forms
