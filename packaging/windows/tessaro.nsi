; The Windows installer of Tessaro, made by scripts/package-windows with makensis:
;
;   makensis -DVERSION=2.2 -DSTAGE=<folder of the files> -DOUTFILE=<installer> tessaro.nsi
;
; It installs the program under Program Files (64-bit), adds a Start-menu entry and registers
; the uninstaller with Add/Remove Programs. It writes no settings file: the program keeps its
; settings in %APPDATA%\Tessaro\, since users cannot write to Program Files. /S installs
; silently, and the uninstaller's /S removes silently everything the installer put in place.

!ifndef VERSION
  !error "define VERSION (-DVERSION=2.2)"
!endif
!ifndef STAGE
  !error "define STAGE, the folder of the installed files (-DSTAGE=...)"
!endif
!ifndef OUTFILE
  !error "define OUTFILE, the installer to write (-DOUTFILE=...)"
!endif

; A 64-bit installer for a 64-bit program (Unicode); it runs wherever Tessaro does.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include LogicLib.nsh
!include x64.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaro"

Name "Tessaro ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tessaro"
; Program Files and the machine's uninstall list need administrator rights; the program
; itself runs with the user's own (its manifest asks for asInvoker).
RequestExecutionLevel admin
BrandingText "Tessaro ${VERSION}"
; The program's own icon (tools/draw_artwork), for the installer and the uninstaller alike.
Icon "..\..\res\icons\128.ico"
UninstallIcon "..\..\res\icons\128.ico"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Tessaro"
VIAddVersionKey "FileDescription" "Tessaro ${VERSION} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 the Tessaro developers, MIT License"

LicenseData "${STAGE}\LICENSE.txt"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Tessaro needs 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Tessaro"
  SetOutPath "$INSTDIR"
  File "${STAGE}\tessaro.exe"
  File "${STAGE}\Lumotek.wav"
  File "${STAGE}\tessaro.html"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Tessaro.lnk" "$INSTDIR\tessaro.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tessaro"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Tessaro developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessaro.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size Add/Remove Programs shows, in kilobytes.
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put in place: settings the program wrote for a user stay theirs.
Section "Uninstall"
  Delete "$INSTDIR\tessaro.exe"
  Delete "$INSTDIR\Lumotek.wav"
  Delete "$INSTDIR\tessaro.html"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tessaro.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
