/*
 * Reads a queue's state from its CUPS options, and submits a PDF with JobOptions turned into CUPS
 * option strings. submitPdf does not check the state itself.
 */
#include "print/core/cupsqueue.h"

#include <cups/cups.h>

namespace print::cups {

QueueState queueState(const QString &queue)
{
    QueueState s;
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (!dest) return s;
    s.exists = true;
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char *state = cupsGetOption("printer-state", dest->num_options, dest->options);
    // A queue that does not report this option counts as accepting; likewise a missing state
    // counts as not stopped.
    s.accepting = !accepting || qstrcmp(accepting, "true") == 0;
    s.stopped = state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED;
    // Both option strings point into dest, so they are read before it is freed.
    cupsFreeDests(1, dest);
    return s;
}

int submitPdf(const QString &queue, const QString &file, const JobOptions &o, QString *error)
{
    cups_option_t *options = nullptr;
    int count = 0;
    // Copies are held to 1 to 999, so 0 prints one.
    count = cupsAddOption("copies", QByteArray::number(qBound(1, o.copies, 999)).constData(), count, &options);
    count = cupsAddOption("print-color-mode", o.colorMode == 1 ? "monochrome" : "color", count, &options);
    count = cupsAddOption("sides", o.duplex == 2 ? "two-sided-long-edge" : o.duplex == 3 ? "two-sided-short-edge" : "one-sided",
                          count, &options);
    // Quality 0 adds no option, which leaves the queue's default; -2 falls to "4", like -3.
    if (o.quality < 0)
        count = cupsAddOption("print-quality", o.quality == -1 ? "3" : o.quality == -4 ? "5" : "4", count, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), file.toLocal8Bit().constData(),
                                   o.title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0 && error) *error = QString::fromUtf8(cupsLastErrorString());
    return job;
}

}  // namespace print::cups
