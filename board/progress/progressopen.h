#pragma once
// How other families open the production progress forms: typed openers.
class TForm;

// Production progress.
TForm* OpenProductionProgress();
// Fully released items; the "fullyreleased" column editable with `canEdit` (r3).
TForm* OpenFullyReleased(bool canEdit);
