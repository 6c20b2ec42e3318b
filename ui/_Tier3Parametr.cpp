/*
 * Builds the Tier III form into the given contents and attaches a model to it; the model is held
 * only through this object's shared pointer.
 */
#include "ui/_Tier3Parametr.h"

#include "parameters/_CurrentTier3.h"
#include "parameters/_Tier3Model.h"

#include <QFont>
#include <QWidget>

_Tier3Parametr::_Tier3Parametr(MyUi_MainWindow *owner, QWidget *ownerWindow, QWidget *contents,
                               const QFont &smallFont, const QFont &pageFont)
    : QObject(nullptr), ui(owner), ownerWindow(ownerWindow)
{
    // The panel comes first so setupModel can attach it.
    panel.reset(new _CurrentTier3(ownerWindow, contents, smallFont, pageFont));
    setupModel();
}

_Tier3Parametr::~_Tier3Parametr() = default;

void _Tier3Parametr::setupModel()
{
    // Held here only: no Qt parent besides the shared pointer.
    model.reset(new _Tier3Model(ownerWindow));
    model->attachPanel(panel);
}
