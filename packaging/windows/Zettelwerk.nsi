; The German setup program for Windows, built by scripts/windows.sh, which defines VERSION,
; ORDNER (the program folder), PROGRAMME (the Program Files folder) and ZIEL (the setup's file).
; Only NSIS's standard pages: they are ordinary dialogs that screen readers read.
Unicode true
!include "MUI2.nsh"

Name "Zettelwerk ${VERSION}"
OutFile "${ZIEL}"
InstallDir "${PROGRAMME}\Zettelwerk"
InstallDirRegKey HKLM "Software\Zettelwerk" "Installationsordner"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define DEINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zettelwerk"

!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Zettelwerk enthält die Qt-Bibliotheken unter der LGPL."
!insertmacro MUI_PAGE_LICENSE "${ORDNER}\Lizenzen\Qt-Lizenz.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; A file type opens in Zettelwerk, which gets the file's path as its argument.
!macro Dateityp ENDUNG TYP BESCHREIBUNG
    WriteRegStr HKLM "Software\Classes\${ENDUNG}" "" "${TYP}"
    WriteRegStr HKLM "Software\Classes\${TYP}" "" "${BESCHREIBUNG}"
    WriteRegStr HKLM "Software\Classes\${TYP}\DefaultIcon" "" "$INSTDIR\zettelwerk.exe,0"
    WriteRegStr HKLM "Software\Classes\${TYP}\shell\open\command" "" '"$INSTDIR\zettelwerk.exe" "%1"'
!macroend
!macro DateitypEntfernen ENDUNG TYP
    ReadRegStr $0 HKLM "Software\Classes\${ENDUNG}" ""
    StrCmp $0 "${TYP}" 0 +2
    DeleteRegKey HKLM "Software\Classes\${ENDUNG}"
    DeleteRegKey HKLM "Software\Classes\${TYP}"
!macroend

Function .onInit
    SetShellVarContext all
FunctionEnd
Function un.onInit
    SetShellVarContext all
FunctionEnd

Section "Zettelwerk"
    SetOutPath "$INSTDIR"
    File /r "${ORDNER}\*"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"
    CreateShortCut "$SMPROGRAMS\Zettelwerk.lnk" "$INSTDIR\zettelwerk.exe"
    !insertmacro Dateityp ".zwd" "Zettelwerk.Adressbuch" "Zettelwerk-Adressbuch"
    !insertmacro Dateityp ".zwi" "Zettelwerk.Export" "Zettelwerk-Exportdatei"
    WriteRegStr HKLM "Software\Zettelwerk" "Installationsordner" "$INSTDIR"
    WriteRegStr HKLM "${DEINSTALLATION}" "DisplayName" "Zettelwerk"
    WriteRegStr HKLM "${DEINSTALLATION}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${DEINSTALLATION}" "Publisher" "Zettelwerk-Entwickler"
    WriteRegStr HKLM "${DEINSTALLATION}" "DisplayIcon" "$INSTDIR\zettelwerk.exe"
    WriteRegStr HKLM "${DEINSTALLATION}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${DEINSTALLATION}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr HKLM "${DEINSTALLATION}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
    WriteRegDWORD HKLM "${DEINSTALLATION}" "NoModify" 1
    WriteRegDWORD HKLM "${DEINSTALLATION}" "NoRepair" 1
    ; Explorer shows the new file types at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Zettelwerk.lnk"
    !insertmacro DateitypEntfernen ".zwd" "Zettelwerk.Adressbuch"
    !insertmacro DateitypEntfernen ".zwi" "Zettelwerk.Export"
    DeleteRegKey HKLM "${DEINSTALLATION}"
    DeleteRegKey HKLM "Software\Zettelwerk"
    RMDir /r "$INSTDIR"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
