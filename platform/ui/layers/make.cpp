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

// Not Q_ASSERT: a half-built view misbehaves the same in a release build, so it stops there too.
void Buildable::assertSetUpComplete() const {
    if (!baseSetUpRan_) qFatal("ui::make: a setUp() override did not call its base's setUp()");
}

void Buildable::assertMade() const {
    if (!made_) qFatal("ui::make: made without ui::make, so its setUp() never ran");
}

}  // namespace ui
