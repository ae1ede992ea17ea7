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

void Buildable::assertMade() const {
    Q_ASSERT_X(made_, "ui::make", "made without ui::make, so its setUp() never ran");
}

}  // namespace ui
