// TMainForm: the time readout.

#include "TMainForm.h"

void TMainForm::DrawTime()
{
}
