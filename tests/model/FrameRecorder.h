#pragma once
// The frame side of a step for tests of the model alone: it keeps the frame
// it was last asked to show back.
#include "model/StepFrame.h"

class TFrameRecorder : public TFrameHost {
public:
    TStepFrame now;
    TStepFrame captureFrame() const override { return now; }
    void restoreFrame(const TStepFrame& f) override { now = f; }
};
