// TMainForm: the codec check at start-up, the web-site and About buttons, and the
// splash.

#include "TMainForm.h"

int TMainForm::CheckCodec()
{
    return 0;
}

void TMainForm::WebButtonClick()
{
}

void TMainForm::AboutButtonClick()
{
}

void TMainForm::ShowSplash()
{
}
