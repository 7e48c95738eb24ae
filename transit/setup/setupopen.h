#pragma once
// How other code opens the transit set-up forms: typed openers.
class TForm;
class Tfrmaqlflow;

// The AQL flow set-up, shown.
Tfrmaqlflow* OpenAqlFlowSetup();
// The glossary, every entry loaded, shown.
TForm* OpenGlossary();

// The daily operation report's prints, the forms not shown (no owner when
// new): the glossary's Preview, and the AQL flows of every customer (its list
// loaded, then Preview). nullptr when not built.
TForm* PrintGlossary();
TForm* PrintAqlFlows();
