#pragma once
// How other forms open the manifest form on manifest 1 of a notice: its
// header, its RWO lines and the notice's RWO lines loaded, the controls set
// for the mode. Until the manifest form is built the opener says so and
// returns false.
enum class ManifestMode { Edit, View, Confirm };

// True when the manifest form can be opened; otherwise the user is told it is
// not built yet.
bool ManifestFormBuilt();
// Opens manifest 1 of notice `seq`; the customer's not-shipped quantity is
// editable only with `custQtyEditable`.
bool OpenManifest(int seq, ManifestMode mode, bool custQtyEditable);
