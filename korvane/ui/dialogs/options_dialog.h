#pragma once

#include "korvane/core/environ/environment.h"

#include <QDialog>

namespace kv {

/// Edits the registries, the default models and the elevation palette. Only OK writes them and changes `env`; when a
/// write fails, the dialog says so and stays open.
class TOptionsDlg : public QDialog {
public:
    TOptionsDlg(Environment& env, QWidget* parent);

    void accept() override;

private:
    Environment& env_;
    Environment edited_;
};

} // namespace kv
