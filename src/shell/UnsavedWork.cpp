// Unsaved work: the title's mark and the question before closing.
#include "shell/MainFrm.h"
#include "shell/Maker.h"
#include "model/EditHistory.h"
#include "shell/Recovery.h"
#include "shell/UnsavedTexts.h"

bool TForm1::isModified() const { return !history->isClean() || doc().imgLoadCount != savedPictureCount; }

void TForm1::unsavedChanged() {
    const bool modified = isModified();
    const QString caption = modified ? UnsavedTexts::kMark + Maker::kWindowCaption : Maker::kWindowCaption;
    if (Caption() != caption) SetCaption(caption);
    recovery->designChanged(modified);
}

void TForm1::markDesignOnDisk() {
    savedPictureCount = doc().imgLoadCount;
    history->setClean();  // raises changed, which clears the mark and the copy
}

bool TForm1::mayClose() {
    if (!maySetDesignAside()) return false;
    recovery->stop();  // a clean close leaves no copy behind
    return true;
}
