#include "korvane/ui/print/print_job.h"

#include "korvane/ui/print/print_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "widgets/qt_text.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>

namespace kv {
namespace {

constexpr int PrintDpi = 600;

void PrintPages(QPrinter& printer, QPainter& painter, const PrintSheet& sheet)
{
    for (int row = 0; row < sheet.Pages.height(); ++row) {
        for (int col = 0; col < sheet.Pages.width(); ++col) {
            if ((row > 0 || col > 0) && !printer.newPage())
                throw Error("The printer did not take the next page");
            PrintPage(painter, sheet, {col, row});
        }
    }
}

} // namespace

void PreparePrinter(QPrinter& printer)
{
    printer.setResolution(PrintDpi);
    printer.setFullPage(true);
    printer.setColorMode(QPrinter::Color);
}

TPrintParams PrintParamsOf(const QPrinter& printer)
{
    const int dpi = printer.resolution();
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    const QMargins unprintable = (layout.minimumMargins() * dpi).toMargins();
    return {layout.fullRectPixels(dpi).size(),
            dpi,
            {std::max(unprintable.left(), unprintable.right()), std::max(unprintable.top(), unprintable.bottom())}};
}

void PrintMap(QPrinter& printer, const PrintSheet& sheet)
{
    printer.setDocName(sheet.Title);
    printer.setCreator("Korvane");
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error("The print job could not be started");
    try {
        PrintPages(printer, painter, sheet);
    } catch (...) {
        printer.abort();
        throw;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Error("The print job could not be finished");
}

void PrintMapToFile(const QPrinter& printer, const PrintSheet& sheet, const fs::path& path)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw Error("The print job could not be started: " + folder.errorString().toStdString());
    QPrinter writer;
    writer.setOutputFileName(folder.filePath("map.pdf"));
    PreparePrinter(writer);
    writer.setPageSize(printer.pageLayout().pageSize());
    writer.setPageOrientation(printer.pageLayout().orientation());
    PrintMap(writer, sheet);

    // Qt reports success for a file that a full disk has cut short.
    const std::optional<std::string> pdf = ReadFile(PathFromQString(writer.outputFileName()));
    if (!pdf || !pdf->ends_with("%%EOF\n"))
        throw Error("The print job could not be finished. The disk for temporary files may be full.");
    WriteFile(path, *pdf);
}

} // namespace kv
