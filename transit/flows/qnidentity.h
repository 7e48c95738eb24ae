#pragma once
// The QN identity header of the flow sheets and the transit summary: the
// QN's planning row and the customer's default first cycle, as printed texts.
#include <QString>

struct QnIdentity {
    bool found = false;
    QString plant, line, project, style, job, cwo, rwo, fccs, colour, quantity;
    QString cplan, cfksrq, tzlcrq, yqlcrq, xc3, yszq;
    QString flag4;   // first four letters, empty when null
};

QnIdentity ReadQnIdentity(const QString& line, int seq);
