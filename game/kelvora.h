// CKelvoraApp runs the program: it builds the main window, runs it until it is
// destroyed and then lets the program end.
#pragma once

class CKelvoraDlg;

class CKelvoraApp {
public:
    // Returns false: the program ends when the main window is gone.
    bool InitInstance();

    CKelvoraDlg* m_mainWnd = nullptr;
};
