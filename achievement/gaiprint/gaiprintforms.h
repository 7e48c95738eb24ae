#pragma once
// The GAI form's report forms and companions: the English daily report, the
// next-day plan, the style images, the notepad, a QN's line efficiency and
// the PDF batch.
void registerGaiPrintForms();
