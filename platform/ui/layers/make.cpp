#include "platform/ui/layers/make.h"

#include <QtGlobal>

#include <atomic>

namespace ui {

namespace {

std::atomic<long> liveObjects{0};

}  // namespace

Buildable::Buildable() { ++liveObjects; }
Buildable::~Buildable() { --liveObjects; }

long Buildable::liveCount() { return liveObjects.load(); }

void Buildable::assertSetUpComplete() const {
    Q_ASSERT_X(baseSetUpRan_, "ui::make", "a setUp() override did not call its base's setUp()");
}

void Buildable::assertMade() const {
    Q_ASSERT_X(made_, "ui::make", "made without ui::make, so its setUp() never ran");
}

}  // namespace ui
