// The lines that announce a destroyed text or entity. The object model (base/) announces a
// destruction through salida's hooks; these printers are what the program installs there.
#pragma once

void instalar_avisos_destruccion();
