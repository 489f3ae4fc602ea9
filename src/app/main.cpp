// Nutrigon: compose a meal and judge its nutritional balance.
#include <QString>
#include <exception>

#include "app/Nutrigon1.h"
#include "app/fenetres.h"
#include "plateforme/application.h"

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    int code = 0;
    try {
        CreeFenetres();
        Form1->show();
        code = application.exec();
    } catch (const std::exception &e) {
        MontreException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        MontreException(QString());
    }
    DetruitFenetres();
    return code;
}
