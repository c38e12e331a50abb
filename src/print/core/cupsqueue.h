#pragma once

#include <QString>

// The printing system's queues, asked directly: whether a queue takes jobs now, and
// handing it a finished PDF file with the job's options. Both talk to the server that
// CUPS_SERVER (or the client configuration) names.
namespace print::cups {

struct QueueState {
    bool exists = false;
    bool accepting = false;  // the queue takes new jobs
    bool stopped = false;    // it takes jobs but prints none
    bool ready() const { return exists && accepting && !stopped; }
};
QueueState queueState(const QString &queue);

struct JobOptions {
    QString title;
    int copies = 1;
    int colorMode = 2;  // 1 grey, 2 colour
    int duplex = 1;     // 1 single sided, 2 long edge, 3 short edge
    int quality = 0;    // 0 the printer's own; -1 draft, -3 normal, -4 best
};
// Sends the file; returns the job's number, or 0 with the server's reason in *error.
int submitPdf(const QString &queue, const QString &file, const JobOptions &options, QString *error);

}  // namespace print::cups
