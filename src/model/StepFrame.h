#pragma once
// What comes back with every undo and redo beside the design itself: the
// selection and the current layer as they were when the step began or ended.
#include <cstdint>
#include <vector>

struct TSelection {
    int32_t imgTag = -1;
    int32_t btnTag = -1;
    bool isSelectImg = false;
    bool isSelectBtn = false;
    int32_t selectedLevel = -1;  // the selected node of the layer list
    std::vector<int64_t> items;  // the selected set, as item keys in selection order
    bool operator==(const TSelection&) const = default;
};

struct TStepFrame {
    TSelection selection;
    int32_t currentLayer = 0;
    bool operator==(const TStepFrame&) const = default;
};

// The side that shows the selection: it reads the frame when a step begins
// and ends, and puts one back after an undo or a redo.
class TFrameHost {
public:
    virtual TStepFrame captureFrame() const = 0;
    virtual void restoreFrame(const TStepFrame& frame) = 0;

protected:
    ~TFrameHost() = default;
};
