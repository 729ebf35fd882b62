#pragma once
// Labels show their whole text in the box they were designed with, although the faces that
// stand in for the designed ones (Liberation Sans for MS Sans Serif and Arial) are wider: a text
// that does not fit is drawn a little smaller, never larger than designed.

class QLabel;

namespace Panora93 {

// Sizes the label's font to its text and box now; a label whose size is not yet announced
// (made but not shown) is sized when it is, by KeepLabelFitted's watch.
void FitLabelToBox(QLabel& label);
// Fits the label now and again whenever its box changes size; a caller that changes its text
// calls FitLabelToBox. Every label of the sections is kept fitted so.
void KeepLabelFitted(QLabel& label);

}  // namespace Panora93
