#include "korvane/ui/layer_window/poly_object_dialog.h"

#include "korvane/ui/layer_window/layer_list_dialog.h"
#include "widgets/components.h"
#include "widgets/file_dialogs.h"
#include "widgets/handlers.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace kv {
namespace {

/// A layer that is read from the file has its last polyline added, so that its next save does not drop it.
void TakeLastPolyline(const TLayerTree& tree, const fs::path& file, LayerType type)
{
    for (const LayerNode& node : tree.Layers()) {
        std::error_code error;
        if (!fs::equivalent(ResolvePath(node.Layer->FilePath), ResolvePath(file), error))
            continue;
        TMapLayer stored{.FilePath = file, .Type = type};
        LoadLayerObjects(stored);
        if (!stored.Polylines.empty())
            node.Layer->Polylines.push_back(std::move(stored.Polylines.back()));
    }
}

} // namespace

TPolyObjDlg::TPolyObjDlg(const Context& context, TMapLayer& layer, QWidget* parent)
    : ObjectDialog(context, layer, parent), bRemove(MakeButton("bRemove", "&Remove")),
      bMoveLyr(MakeButton("bMoveLyr", "&Move to layer")), bMoveFile(MakeButton("bMoveFile", "Move to &file"))
{
    setObjectName("PolyObjDlg");
    auto* row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->addLayout(ListColumn());
    auto* buttons = new QVBoxLayout;
    row->addLayout(buttons);
    for (QPushButton* button : {bRemove, bMoveLyr, bMoveFile})
        buttons->addWidget(button);
    buttons->addStretch();
    QPushButton* bSaveClose = MakeButton("bSaveClose", "&Save and close");
    buttons->addWidget(bSaveClose);
    buttons->addWidget(MakeCancelButton(this, "bClose", "Close"));

    Connect(bRemove, &QPushButton::clicked, this, [this] { LayerChanged |= RemoveSelectedObject(); });
    Connect(bMoveLyr, &QPushButton::clicked, this, &TPolyObjDlg::bMoveLyrClick);
    Connect(bMoveFile, &QPushButton::clicked, this, &TPolyObjDlg::bMoveFileClick);
    Connect(bSaveClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TPolyObjDlg::SetLayer(const QString& caption)
{
    setWindowTitle(caption);
    for (std::size_t number = 1; number <= Layer.Polylines.size(); ++number)
        AddEntry(QString("Object %1").arg(number));
    if (lbObject->count() > 0)
        lbObject->setCurrentRow(0);
    else
        lbObjectClick();
}

void TPolyObjDlg::SaveChanges() const
{
    // The receivers come first, so that a failed write cannot leave a moved object in neither file.
    for (const TMapLayer* receiver : receivers_)
        SaveLayerObjects(*receiver);
    if (!receivers_.empty())
        SaveAllLayersOfType(context_.Map, Layer.Type);
    else if (LayerChanged)
        SaveLayerObjects(Layer);
}

void TPolyObjDlg::DropChanges()
{
    ReloadLayerObjects(Layer);
    for (TMapLayer* receiver : receivers_)
        ReloadLayerObjects(*receiver);
}

void TPolyObjDlg::lbObjectClick()
{
    const std::optional<std::size_t> index = SelectedObject();
    context_.Work.SelectedPolyObject = index;
    for (QPushButton* button : {bRemove, bMoveLyr, bMoveFile})
        button->setEnabled(index.has_value());
    if (index)
        ScrollTo(Layer.Polylines.at(*index));
    emit MapChanged();
}

void TPolyObjDlg::bMoveLyrClick()
{
    const std::optional<std::size_t> index = SelectedObject();
    TLayerListDlg chooser(this);
    chooser.FillLayers(context_.Map.LayerTree, Layer);
    if (!index || chooser.exec() != QDialog::Accepted)
        return;
    TMapLayer* receiver = chooser.SelectedLayer();
    MoveLayerObject(Layer, *index, *receiver);
    receivers_.insert(receiver);
    RemoveSelectedEntry();
}

void TPolyObjDlg::bMoveFileClick()
{
    const std::optional<std::size_t> index = SelectedObject();
    const std::optional<fs::path> path =
        AskAppendFile(this, {"SaveObjDlg", "Save to file", "Map objects|*.bin", "bin", context_.Map.LayerFileDir, {}});
    if (!index || !path)
        return;
    AppendPolylineToFile(Layer, *index, *path);
    LayerChanged = true;
    RemoveSelectedEntry();
    TakeLastPolyline(context_.Map.LayerTree, *path, Layer.Type);
}

void TPolyObjDlg::ScrollTo(const MapPolyline& polyline)
{
    const std::vector<ScreenPoint> pixels = PolylineToScreen(context_.Map, Layer, polyline, View());
    if (pixels.empty())
        return;
    QPointF sum;
    for (const ScreenPoint pixel : pixels)
        sum += QPointF(pixel.x, pixel.y);
    const QPointF centre = sum / static_cast<double>(pixels.size());
    emit ScrollRequested({LimitedPixels(centre.x() + 0.5), LimitedPixels(centre.y() + 0.5)});
}

} // namespace kv
