#pragma once
// Signature pictures of users (tbluser.uimg), kept in the folder of setting
// "paths/signature" (default: "signature" beside the executable).
#include <QString>

QString SignatureFolder();
// The picture file of a user's signature; empty when the user has no picture,
// the name is not a plain file name (a path separator or ".."), or the file
// is missing.
QString SignatureFile(const QString& user);
// The demo's signature pictures: draws each missing picture that a demo user's
// uimg names; returns the number written.
int MakeDemoSignaturePictures();
