#include "fieldconv/calc_app.h"
#include "widgets/application.h"

int main(int argc, char** argv)
{
    const kv::Application application(argc, argv, kv::ConverterTitle, kv::ConverterIcon);
    kv::TCalcApp window(QApplication::arguments().mid(1));
    window.show();
    return QApplication::exec();
}
