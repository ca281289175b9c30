<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/AppDelegate.cpp" line="+52"/>
        <source>Stop installing?</source>
        <translation>Parar a instalação?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The install isn&apos;t finished yet. If you quit now, open the installer again later and it picks up where it left off.</source>
        <extracomment>The installer is still building the game&apos;s app; the game itself is complete.</extracomment>
        <translation>A instalação ainda não terminou. Se você sair agora, abra o instalador de novo mais tarde e ele continua de onde parou.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep Installing</source>
        <translation>Continuar instalando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit</source>
        <translation>Encerrar</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/BottomBar.cpp" line="+26"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <location line="+6"/>
        <source>Copy Details</source>
        <translation>Copiar detalhes</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+71"/>
        <source>Copied</source>
        <extracomment>The Copy Details button&apos;s label for a moment after the details went to the clipboard.</extracomment>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/DropZone.cpp" line="+29"/>
        <source>Drag Galvorin3.app here</source>
        <translation>Arraste o Galvorin3.app para cá</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>or Choose…</source>
        <translation>ou escolha…</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/FinishPage.cpp" line="+21"/>
        <source>Galvorin Everline is in your Applications folder, as %1. Open it from there or from Launchpad any time.</source>
        <translation>Galvorin Everline está na sua pasta Aplicativos, com o nome %1. Abra-o de lá ou pelo Launchpad quando quiser.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Galvorin Everline is ready. It&apos;s in %1.</source>
        <translation>Galvorin Everline está pronto. Ele está em %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Done</source>
        <extracomment>The name a screen reader says for the seal above &quot;All done!&quot;.</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play Galvorin Everline</source>
        <translation>Jogar Galvorin Everline</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Good to know</source>
        <translation>Bom saber</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the resolution and full screen in the game&apos;s own graphics menu.</source>
        <translation>Ajuste a resolução e a tela cheia no próprio menu de gráficos do jogo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controllers work: connect one before or while the game runs. Xbox controllers rumble too.</source>
        <translation>Os controles funcionam: conecte um antes ou durante o jogo. Controles de Xbox também vibram.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fn+F12 shows or hides a performance overlay.</source>
        <translation>fn+F12 mostra ou oculta um indicador de desempenho.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The app is built from your copy of the game, so it&apos;s for you only: please don&apos;t share it.</source>
        <translation>O app foi criado a partir da sua cópia do jogo, então é só para você: por favor, não o compartilhe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All done!</source>
        <translation>Tudo pronto!</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/GamePage.cpp" line="+34"/>
        <source>In Steam, right-click Galvorin Everline in your library, then Manage, then Browse local files. That opens the folder with Galvorin3.app in it. If the game isn&apos;t installed yet, install it in Steam on this Mac first.</source>
        <translation>No Steam, clique com o botão direito em Galvorin Everline na sua biblioteca, depois em Gerenciar e em Procurar arquivos locais. Isso abre a pasta que contém o Galvorin3.app. Se o jogo ainda não estiver instalado, instale-o primeiro pelo Steam neste Mac.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Where does Steam put it?</source>
        <translation>Onde o Steam guarda o jogo?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Where&apos;s your game?</source>
        <translation>Onde está o seu jogo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer looks in your Steam libraries for Galvorin3.app. If it didn&apos;t find it, drag the game in, or the folder it&apos;s in.</source>
        <translation>O instalador procura o Galvorin3.app nas suas bibliotecas do Steam. Se ele não encontrou, arraste o jogo para cá, ou a pasta em que ele está.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Checking the game…</source>
        <translation>Verificando o jogo…</translation>
    </message>
</context>
<context>
    <name>GameResult</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/GameResult.cpp" line="+33"/>
        <source>Ready</source>
        <extracomment>The icon beside a copy of the game the port can use, as a screen reader says it.</extracomment>
        <translation>Pronto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <extracomment>The icon beside a copy of the game the port can&apos;t use, as a screen reader says it.</extracomment>
        <translation>Falhou</translation>
    </message>
</context>
<context>
    <name>GameVerdict</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/GameVerdict.cpp" line="+16"/>
        <source>You don&apos;t have permission to read this copy of the game.</source>
        <translation>Você não tem permissão para ler esta cópia do jogo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That isn&apos;t the Mac version of Galvorin Everline.</source>
        <translation>Esta não é a versão para Mac de Galvorin Everline.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a different version of the game.</source>
        <translation>Esta é uma versão diferente do jogo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found it! This is the right version of the game.</source>
        <translation>Achei! Esta é a versão certa do jogo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Galvorin3 program is inside it, but your account isn&apos;t allowed to read it. In the Finder, select Galvorin3.app and choose File &gt; Get Info. At the bottom right, click the lock and enter an administrator&apos;s name and password. Under Sharing &amp; Permissions, set your privilege to Read &amp; Write (or Read only), then choose Apply to Enclosed Items from the menu at the bottom. Then choose the game again.</source>
        <translation>O programa Galvorin3 está dentro dele, mas sua conta não tem permissão para lê-lo. No Finder, selecione Galvorin3.app e escolha Arquivo &gt; Obter Informações. No canto inferior direito, clique no cadeado e digite o nome e a senha de um administrador; depois, em Compartilhamento e Permissões, mude o seu privilégio para “Ler e Gravar” (ou “Somente Leitura”) e escolha “Aplicar aos itens inclusos” no menu da parte de baixo. Em seguida, escolha o jogo de novo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There&apos;s no Galvorin3 program inside it. Choose Galvorin3.app, or the folder Steam installed it in.</source>
        <translation>Não há nenhum programa Galvorin3 aqui dentro. Escolha o Galvorin3.app, ou a pasta em que o Steam o instalou.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The port only works with the Steam version for Mac (by Movra). Copies from other stores, and the Windows version, are different builds. If Steam shows an update for the game, let it finish, then choose the game again.</source>
        <translation>O port só funciona com a versão do Steam para Mac (da Movra). Cópias de outras lojas e a versão para Windows são builds diferentes. Se o Steam mostrar uma atualização do jogo, deixe terminar e escolha o jogo de novo.</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Icon.cpp" line="+25"/>
        <source>%1 %2</source>
        <comment>colour, then what the symbol shows</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/LogoIcon.cpp" line="+12"/>
        <source>Galvorin Everline logo</source>
        <translation>Logotipo de Galvorin Everline</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Symbols.cpp" line="+118"/>
        <source>check mark</source>
        <translation>marca de seleção</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cross</source>
        <translation>xis</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>warning sign</source>
        <translation>sinal de aviso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty circle</source>
        <translation>círculo vazio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cloud</source>
        <translation>nuvem</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>game controller</source>
        <translation>controle de jogo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Wi-Fi signal</source>
        <translation>sinal de Wi-Fi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>internal drive</source>
        <translation>disco interno</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>power plug</source>
        <translation>tomada</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>thumbs up</source>
        <translation>joinha</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>folder</source>
        <translation>pasta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>chevron pointing right</source>
        <translation>seta para a direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>chevron pointing down</source>
        <translation>seta para baixo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>play</source>
        <translation>reproduzir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seal with a check mark</source>
        <translation>selo com marca de seleção</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Tint.cpp" line="+47"/>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>teal</source>
        <translation>azul-petróleo</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Symbols.cpp" line="-74"/>
        <source>stop mark</source>
        <extracomment>A square in a circle, the mark of a step the user stopped.</extracomment>
        <translation>símbolo de parada</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/InstallPage.cpp" line="+23"/>
        <source>%1% done</source>
        <translation>%1% concluído</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Hide details</source>
        <translation>Ocultar detalhes</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+89"/>
        <source>Show details</source>
        <translation>Mostrar detalhes</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The install stopped</source>
        <translation>A instalação parou</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installing…</source>
        <translation>Instalando…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Warning</source>
        <extracomment>The name of the warning sign beside the sentence that says why a step failed.</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The installer couldn&apos;t write its log file; the install goes on without it.</source>
        <translation>O instalador não conseguiu gravar o arquivo de registro; a instalação continua sem ele.</translation>
    </message>
</context>
<context>
    <name>InstalledBox</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/InstalledBox.cpp" line="+22"/>
        <source>Galvorin Everline is installed</source>
        <extracomment>A heading on the Welcome page of a user who installed the game before.</extracomment>
        <translation>Galvorin Everline está instalado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Updates</source>
        <extracomment>A button: asks the port&apos;s maintainers whether there is a newer version; as macOS apps name it.</extracomment>
        <translation>Buscar Atualizações</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove…</source>
        <extracomment>A button that opens a sheet listing what would go to the Trash, to be confirmed there.</extracomment>
        <translation>Remover…</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>It&apos;s in your Applications folder. Click Continue to update it and build it again.</source>
        <translation>Ele está na sua pasta Aplicativos. Clique em Continuar para atualizá-lo e compilá-lo de novo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It&apos;s in %1. Click Continue to update it and build it again.</source>
        <translation>Ele está em %1. Clique em Continuar para atualizá-lo e compilá-lo de novo.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+173"/>
        <source>The disk this folder is on isn&apos;t connected. Connect it, or choose another folder.</source>
        <translation>O disco em que esta pasta está não está conectado. Conecte-o ou escolha outra pasta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The build can&apos;t work in a folder whose path has a colon in it. Choose another folder.</source>
        <translation>Não é possível compilar em uma pasta cujo caminho tenha dois-pontos. Escolha outra pasta.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is a file with that name.</source>
        <translation>Já existe um arquivo com esse nome.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This folder has other things in it. Choose an empty folder, or a new one.</source>
        <translation>Esta pasta já tem outras coisas dentro. Escolha uma pasta vazia ou uma nova.</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>The build can&apos;t work in a folder whose path has spaces in it. Choose another folder.</source>
        <translation>Não é possível compilar em uma pasta cujo caminho tenha espaços. Escolha outra pasta.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.cpp" line="+16"/>
        <source>Apple&apos;s developer tools are missing. Go back to Requirements and install them.</source>
        <translation>As ferramentas de desenvolvedor da Apple estão faltando. Volte para “Requisitos” e instale-as.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.cpp" line="+22"/>
        <source>Homebrew isn&apos;t installed</source>
        <translation>O Homebrew não está instalado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Already installed</source>
        <translation>Já instalado</translation>
    </message>
    <message numerus="yes">
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.cpp" line="+55"/>
        <source>%1 of %n files</source>
        <translation>
            <numerusform>%1 de %n arquivo</numerusform>
            <numerusform>%1 de %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.cpp" line="+93"/>
        <source>Already converted from this copy of the game</source>
        <translation>Já convertido a partir desta cópia do jogo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About a minute</source>
        <translation>Cerca de um minuto</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;download the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Baixar o port”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.cpp" line="+58"/>
        <source>Something went wrong while doing &quot;download the rest of the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Baixar o resto do port”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;set up the build tools&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Preparar as ferramentas de compilação”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;install FFmpeg, for the videos&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Instalar o FFmpeg, para os vídeos”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/config/ConfigStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;connect to your game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Conectar ao seu jogo”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;convert the game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Converter o jogo”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.h" line="+18"/>
        <source>Something went wrong while doing &quot;build the game (the longest step)&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Compilar o jogo (a etapa mais longa)”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;make the app&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Criar o app”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;put it in your Applications folder&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Colocar na pasta Aplicativos”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="+44"/>
        <source>Couldn&apos;t reach the internet. Check your Wi-Fi, then click Try Again.</source>
        <translation>Não foi possível acessar a internet. Verifique o seu Wi-Fi e clique em “Tentar de novo”.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Your Mac ran out of storage space. Free up some space (about 4 GB), then click Try Again.</source>
        <translation>O seu Mac ficou sem espaço de armazenamento. Libere um pouco de espaço (cerca de 4&#xa0;GB) e clique em “Tentar de novo”.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Apple&apos;s developer tools aren&apos;t working. Go back to Requirements and install them again.</source>
        <translation>As ferramentas de desenvolvedor da Apple não estão funcionando. Volte para “Requisitos” e instale-as de novo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your copy of the game is a different version from the one this port was made for. Go back to Your Game and choose the Steam copy of Galvorin Everline for Mac.</source>
        <translation>A sua cópia do jogo é de uma versão diferente daquela para a qual este port foi feito. Volte para “Seu jogo” e escolha a cópia do Steam de Galvorin Everline para Mac.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.cpp" line="-35"/>
        <source>Downloading the port: %1%</source>
        <translation>Baixando o port: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading the game engine: %1%</source>
        <translation>Baixando o motor do jogo: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking the port: %1%</source>
        <translation>Descompactando o port: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking the game engine: %1%</source>
        <translation>Descompactando o motor do jogo: %1%</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>This folder is inside another git project, so the installer won&apos;t change it. Choose an empty folder, or a new one.</source>
        <translation>Esta pasta está dentro de outro projeto git, então o instalador não vai alterá-la. Escolha uma pasta vazia ou uma nova.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This folder has the port&apos;s files but not their git history, so the installer can&apos;t update them. Choose an empty folder, or a new one.</source>
        <translation>Esta pasta tem os arquivos do port, mas não o histórico git deles, então o instalador não consegue atualizá-los. Escolha uma pasta vazia ou uma nova.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This folder&apos;s git history can&apos;t be read, so the installer can&apos;t update it. Choose an empty folder, or a new one.</source>
        <translation>Não é possível ler o histórico git desta pasta, então o instalador não consegue atualizá-la. Escolha uma pasta vazia ou uma nova.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Download the rest of the port</source>
        <extracomment>The download step&apos;s title, in the progress list, when the folder already holds part of the port.</extracomment>
        <translation>Baixar o resto do port</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.h" line="-3"/>
        <source>Download the port</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Baixar o port</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.h" line="-3"/>
        <source>Set up the build tools</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Preparar as ferramentas de compilação</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.h" line="-3"/>
        <source>Install FFmpeg, for the videos</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Instalar o FFmpeg, para os vídeos</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/config/ConfigStep.h" line="-2"/>
        <source>Connect to your game</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Conectar ao seu jogo</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.h" line="-2"/>
        <source>Convert the game</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Converter o jogo</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.h" line="-3"/>
        <source>Build the game (the longest step)</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Compilar o jogo (a etapa mais longa)</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.h" line="-2"/>
        <source>Make the app</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Criar o app</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.h" line="-2"/>
        <source>Put it in your Applications folder</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user. Here &quot;it&quot; is the game&apos;s app the installer made.</extracomment>
        <translation>Colocar na pasta Aplicativos</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/RunLock.cpp" line="+83"/>
        <source>Another installer is working in this folder.</source>
        <translation>Outro instalador já está trabalhando nesta pasta.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/InstallRun.h" line="+39"/>
        <source>You stopped the install. Click Try Again to pick up where it left off.</source>
        <translation>Você parou a instalação. Clique em “Tentar de novo” para continuar de onde parou.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Choices.cpp" line="+107"/>
        <source>Choose Galvorin3.app, the game Steam installed (or the folder it is in).</source>
        <translation>Escolha o Galvorin3.app, o jogo que o Steam instalou (ou a pasta em que ele está).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>Choose</source>
        <extracomment>The button of the Finder&apos;s open panel that takes the selected item.</extracomment>
        <translation>Escolher</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Choose where the port&apos;s code goes. A folder named galvorin-everline-recomp is made in it.</source>
        <translation>Escolha onde colocar o código do port. Uma pasta chamada galvorin-everline-recomp será criada dentro dela.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+26"/>
        <source>This isn&apos;t a whole path to a folder: it must begin with /. Choose the folder again.</source>
        <translation>Este não é o caminho completo de uma pasta: ele precisa começar com /. Escolha a pasta de novo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A name in this path is longer than the disk allows. Choose a shorter name.</source>
        <translation>Um nome neste caminho é mais longo do que o disco permite. Escolha um nome mais curto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This path goes through a link that leads nowhere. Choose another folder.</source>
        <translation>Este caminho passa por um link que não leva a lugar nenhum. Escolha outra pasta.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+37"/>
        <source>Part of this path is a file, not a folder. Choose another folder.</source>
        <translation>Uma parte deste caminho é um arquivo, não uma pasta. Escolha outra pasta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installer can&apos;t make a folder there. Choose a folder you can change, such as one in your home folder.</source>
        <translation>O instalador não consegue criar uma pasta ali. Escolha uma pasta que você possa alterar, por exemplo uma na sua pasta de início.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.cpp" line="+73"/>
        <source>The older copy of the app couldn&apos;t be moved to the Trash. Move it to the Trash yourself, then click Try Again.</source>
        <translation>Não foi possível mover a cópia anterior do app para o Lixo. Mova-a você mesmo para o Lixo e clique em “Tentar de novo”.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.cpp" line="-71"/>
        <source>The game changed while it was being converted; Steam may be updating it. Let Steam finish, then click Try Again.</source>
        <translation>O jogo mudou enquanto era convertido; talvez o Steam esteja atualizando-o. Deixe o Steam terminar e clique em “Tentar de novo”.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="-8"/>
        <source>Apple&apos;s license for the developer tools isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal, then click Try Again.</source>
        <translation>A licença da Apple para as ferramentas de desenvolvedor ainda não foi aceita. Abra o Xcode uma vez e aceite-a, ou execute “sudo xcodebuild -license accept” no Terminal. Depois, clique em “Tentar de novo”.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.cpp" line="+30"/>
        <source>The app was made, but macOS wouldn&apos;t accept its signature, so it wouldn&apos;t open. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>O app foi criado, mas o macOS não aceita a assinatura dele, então ele não abriria. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.cpp" line="+20"/>
        <source>Homebrew packages installed: %1</source>
        <extracomment>The FFmpeg step&apos;s note: how many packages Homebrew has put in place so far.</extracomment>
        <translation>Pacotes do Homebrew instalados: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading Homebrew packages…</source>
        <extracomment>The FFmpeg step&apos;s note while Homebrew downloads what it will install.</extracomment>
        <translation>Baixando pacotes do Homebrew…</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+13"/>
        <source>This path has a character that no file name can hold. Choose the folder again.</source>
        <translation>Este caminho tem um caractere que nenhum nome de arquivo pode conter. Escolha a pasta novamente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This path is longer than your Mac allows. Choose a folder with a shorter path.</source>
        <translation>Este caminho é mais longo do que o seu Mac permite. Escolha uma pasta com um caminho mais curto.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The build can&apos;t work in a folder whose path has a tab or a line break in it. Choose another folder.</source>
        <translation>A compilação não funciona em uma pasta cujo caminho tenha uma tabulação ou uma quebra de linha. Escolha outra pasta.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="-14"/>
        <source>The port can&apos;t be found at its address: it may have moved or been made private. Look for news on the project&apos;s GitHub page, or ask whoever is helping you, then click Try Again.</source>
        <translation>O port não foi encontrado no seu endereço: ele pode ter sido movido ou se tornado privado. Procure novidades na página do projeto no GitHub ou pergunte a quem está ajudando você e depois clique em Tentar de novo.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/RunLock.cpp" line="+3"/>
        <source>The installer can&apos;t keep other installers out of this folder, because it can&apos;t write beside it or in your Library folder. Choose a folder you can change, such as one in your home folder.</source>
        <translation>O instalador não consegue impedir que outros instaladores usem esta pasta, porque não consegue gravar ao lado dela nem na sua pasta Biblioteca. Escolha uma pasta que você possa alterar, como uma na sua pasta pessoal.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installer won&apos;t use this lock file, because it isn&apos;t a plain file of yours. Delete it, then click Try Again:</source>
        <translation>O instalador não usará este arquivo de bloqueio, porque ele não é um arquivo comum seu. Apague-o e clique em Tentar de novo:</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/InstalledGame.cpp" line="+43"/>
        <source>Checking for updates…</source>
        <translation>Buscando atualizações…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An update is available</source>
        <extracomment>The answer of Check for Updates: the port has a newer version than the one installed.</extracomment>
        <translation>Há uma atualização disponível</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have the latest version</source>
        <extracomment>The answer of Check for Updates.</extracomment>
        <translation>Você tem a versão mais recente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t check for updates. Check your internet connection.</source>
        <translation>Não foi possível buscar atualizações. Verifique a sua conexão com a Internet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The code folder stays: it has changes of your own.</source>
        <translation>A pasta do código será mantida: ela contém alterações suas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: it has commits of your own.</source>
        <translation>A pasta do código será mantida: ela contém commits seus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: it isn&apos;t the port&apos;s code.</source>
        <translation>A pasta do código será mantida: ela não é o código do port.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: the installer couldn&apos;t check it for changes of your own.</source>
        <translation>A pasta do código será mantida: o instalador não conseguiu verificar se ela contém alterações suas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The code folder stays: this installer runs from it.</source>
        <translation>A pasta do código será mantida: este instalador está sendo executado a partir dela.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The app %1 (%2)</source>
        <extracomment>An item of the list of what goes to the Trash: %1 the app&apos;s name, %2 its size (&quot;1.2 GB&quot;).</extracomment>
        <translation>O app %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The code folder %1, with its build (%2)</source>
        <extracomment>An item of the list of what goes to the Trash: %1 the folder&apos;s name, %2 its size (&quot;1.2 GB&quot;).</extracomment>
        <translation>A pasta do código %1, com a sua compilação (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Galvorin Everline was moved to the Trash. Your copy of the game in Steam is as it was.</source>
        <translation>Galvorin Everline foi movido para o Lixo. A sua cópia do jogo no Steam continua como estava.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 couldn&apos;t be moved to the Trash. Try again, or move it to the Trash in the Finder.</source>
        <translation>Não foi possível mover %1 para o Lixo. Tente novamente ou mova-o para o Lixo pelo Finder.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/LogView.cpp" line="+49"/>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/MainWindow.cpp" line="+26"/>
        <source>Galvorin Everline for Apple silicon (rehearsal)</source>
        <translation>Galvorin Everline para Apple silicon (ensaio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galvorin Everline for Apple silicon</source>
        <translation>Galvorin Everline para Apple silicon</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/OptionsPage.cpp" line="+35"/>
        <source>Put the game in my Applications folder</source>
        <translation>Colocar o jogo na minha pasta Aplicativos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So you can open it from Launchpad or the Applications folder, like any app.</source>
        <translation>Assim você pode abri-lo pelo Launchpad ou pela pasta Aplicativos, como qualquer app.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install FFmpeg, so the game&apos;s videos play</source>
        <translation>Instalar o FFmpeg, para os vídeos do jogo funcionarem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds FFmpeg with Homebrew. Without it, the videos stay black and silent.</source>
        <translation>Adiciona o FFmpeg com o Homebrew. Sem ele, os vídeos ficam pretos e mudos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert the game again, even if it was converted before</source>
        <translation>Converter o jogo de novo, mesmo que já tenha sido convertido</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Code folder</source>
        <translation>Pasta do código</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ready to install</source>
        <translation>Pronto para instalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Install to start. You can use your Mac for other things while it works.</source>
        <translation>Clique em Instalar para começar. Você pode usar o seu Mac para outras coisas enquanto isso.</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Use This Folder</source>
        <translation>Usar esta pasta</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>It can go in %1 instead, whose path has no spaces.</source>
        <translation>Ele pode ficar em %1, cujo caminho não tem espaços.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Controls/ProgressBar.cpp" line="+15"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>RemovalSheet</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/RemovalSheet.cpp" line="+19"/>
        <source>Looking at what goes to the Trash…</source>
        <translation>Verificando o que vai para o Lixo…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <extracomment>The sheet&apos;s button that closes it and moves nothing.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to Trash</source>
        <extracomment>The sheet&apos;s button that moves the listed items to the Trash; the Finder&apos;s own command name.</extracomment>
        <translation>Mover para o Lixo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove Galvorin Everline</source>
        <translation>Remover Galvorin Everline</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move Galvorin Everline to the Trash?</source>
        <translation>Mover Galvorin Everline para o Lixo?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your copy of the game in Steam isn&apos;t touched. The Trash keeps what goes there until you empty it.</source>
        <translation>A sua cópia do jogo no Steam não é alterada. O Lixo guarda o que vai para ele até você esvaziá-lo.</translation>
    </message>
</context>
<context>
    <name>Requirements</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/Requirements.cpp" line="+41"/>
        <source>A Mac with an Apple chip</source>
        <translation>Um Mac com chip Apple</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yours has one.</source>
        <translation>O seu tem.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry: this only works on Macs with an Apple chip (M1 or newer).</source>
        <translation>Desculpe: isto só funciona em Macs com chip Apple (M1 ou mais recente).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>macOS 14 Sonoma or newer</source>
        <translation>macOS 14 Sonoma ou mais recente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This isn&apos;t macOS.</source>
        <translation>Isto não é macOS.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have macOS %1.</source>
        <translation>Você tem o macOS %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have macOS %1. Update it in System Settings, General, Software Update.</source>
        <translation>Você tem o macOS %1. Atualize em Ajustes do Sistema, Geral, Atualização de Software.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Apple&apos;s developer tools</source>
        <translation>Ferramentas de desenvolvedor da Apple</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed. Your Mac uses these to build the game.</source>
        <translation>Instaladas. O seu Mac usa essas ferramentas para compilar o jogo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Free from Apple. Your Mac uses them to build the game.</source>
        <translation>Gratuitas, da Apple. O seu Mac usa essas ferramentas para compilar o jogo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FFmpeg, for the game&apos;s videos</source>
        <translation>FFmpeg, para os vídeos do jogo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed.</source>
        <translation>Instalado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not installed yet. The installer can add it with Homebrew (an option on a later page). Without it the game runs, but its videos stay black and silent.</source>
        <translation>Ainda não instalado. O instalador pode adicioná-lo com o Homebrew (uma opção em uma página seguinte). Sem ele, o jogo roda, mas os vídeos ficam pretos e mudos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not installed. Without it the game runs, but its videos stay black and silent. It&apos;s optional: to add it, install Homebrew from %1, then open this installer again.</source>
        <translation>Não instalado. Sem ele, o jogo roda, mas os vídeos ficam pretos e mudos. É opcional: para adicioná-lo, instale o Homebrew a partir de %1 e abra este instalador de novo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Storage space</source>
        <translation>Espaço de armazenamento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only %1 GB free. It needs about 4 GB: delete some things first.</source>
        <translation>Só %1&#xa0;GB livres. São necessários cerca de 4&#xa0;GB: apague algumas coisas primeiro.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 GB free. Enough.</source>
        <translation>%1&#xa0;GB livres. É suficiente.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Installed, but Apple&apos;s license for them isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal.</source>
        <translation>Instaladas, mas a licença da Apple para elas ainda não foi aceita. Abra o Xcode uma vez e aceite-a, ou execute “sudo xcodebuild -license accept” no Terminal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The check couldn&apos;t finish. It runs again in a moment.</source>
        <translation>A verificação não conseguiu terminar. Ela será feita de novo em instantes.</translation>
    </message>
</context>
<context>
    <name>RequirementsPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/RequirementsPage.cpp" line="+34"/>
        <source>Ready</source>
        <extracomment>The status icon of a requirement the Mac meets, as a screen reader says it.</extracomment>
        <translation>Pronto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning</source>
        <extracomment>The status icon of a requirement that does not stop the install but needs a look (FFmpeg not installed, little storage space), as a screen reader says it.</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Missing</source>
        <extracomment>The status icon of a requirement the Mac does not meet, which stops the install, as a screen reader says it.</extracomment>
        <translation>Faltando</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Your Mac is ready. Click Continue.</source>
        <translation>O seu Mac está pronto. Clique em Continuar.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Checking your Mac</source>
        <translation>Verificando o seu Mac</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Missing: %1. %2</source>
        <extracomment>Said by a screen reader when the check ends: a requirement the Mac does not meet (%1, its title) and what to know or do about it (%2, a sentence).</extracomment>
        <translation>Faltando: %1. %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Install Developer Tools</source>
        <translation>Instalar ferramentas de desenvolvedor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A box from Apple should pop up. Click Install, then Agree. It downloads for about 5 to 15 minutes. Leave this window open: it will notice by itself when they&apos;re done.</source>
        <translation>Uma janela da Apple deve aparecer. Clique em Instalar e depois em Concordo. O download leva cerca de 5 a 15 minutos. Deixe esta janela aberta: ela detecta sozinha quando a instalação terminar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Waiting for the developer tools…</source>
        <translation>Aguardando as ferramentas de desenvolvedor…</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Not known yet</source>
        <translation>Ainda não se sabe</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/Sidebar.cpp" line="+50"/>
        <source>Introduction</source>
        <extracomment>The sidebar&apos;s name for the first page, which says what the installer does.</extracomment>
        <translation>Introdução</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Requirements</source>
        <extracomment>The sidebar&apos;s name for the page that checks the Mac has what the install needs.</extracomment>
        <translation>Requisitos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Game</source>
        <extracomment>The sidebar&apos;s name for the page where the user chooses their copy of the game.</extracomment>
        <translation>Seu jogo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <extracomment>The sidebar&apos;s name for the page of the install&apos;s choices.</extracomment>
        <translation>Opções</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build</source>
        <extracomment>The sidebar&apos;s name for the page where the installer builds the game.</extracomment>
        <translation>Compilação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <extracomment>The sidebar&apos;s name for the last page, shown once the game is installed.</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1, step %2 of %3</source>
        <translation>%1, etapa %2 de %3</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Controls/Spinner.cpp" line="+20"/>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
</context>
<context>
    <name>StepRow</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/StepRow.cpp" line="+39"/>
        <source>Waiting</source>
        <extracomment>A step in the progress list that has not started yet, as a screen reader says it.</extracomment>
        <translation>Aguardando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running</source>
        <extracomment>A step in the progress list that is under way, as a screen reader says it.</extracomment>
        <translation>Em andamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <extracomment>A step in the progress list that is finished (or had nothing to do), as a screen reader says it.</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <extracomment>A step in the progress list that went wrong, as a screen reader says it.</extracomment>
        <translation>Falhou</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <extracomment>A step the user&apos;s Stop ended, as a screen reader says it.</extracomment>
        <translation>Parado</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/Terminal.cpp" line="+28"/>
        <source>Run %1 --help to see the options.</source>
        <translation>Execute %1 --help para ver as opções.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This installer runs from the port&apos;s checkout, %1, which is its code folder: --code-folder can&apos;t change it.</source>
        <translation>Este instalador roda a partir do checkout do port, %1, que é a pasta do código dele: --code-folder não pode mudá-la.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalCommand.cpp" line="+37"/>
        <source>Turns your Steam copy of Galvorin Everline into an app for Macs with an Apple chip. Without --install, --check, --check-for-updates or --remove it opens the installer&apos;s window.</source>
        <translation>Transforma a sua cópia do Galvorin Everline no Steam em um app para Macs com chip da Apple. Sem --install, --check, --check-for-updates ou --remove, ele abre a janela do instalador.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install the game from the Terminal, without a window.</source>
        <translation>Instalar o jogo pelo Terminal, sem janela.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this Mac&apos;s requirements, print them and end.</source>
        <translation>Verificar os requisitos deste Mac, mostrá-los e encerrar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the port&apos;s origin whether it has a newer version of the installed game, say so and end.</source>
        <translation>Perguntar à origem do port se há uma versão mais recente do jogo instalado, informar e encerrar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move the installed game and its code folder to the Trash, after listing them and asking.</source>
        <translation>Mover para o Lixo o jogo instalado e a pasta do código, depois de listá-los e perguntar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With --remove: don&apos;t ask.</source>
        <translation>Com --remove: não perguntar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The game to convert: Galvorin3.app, or the folder Steam installed it in. By default the one the last install used, or Steam&apos;s copy.</source>
        <translation>O jogo a converter: Galvorin3.app, ou a pasta em que o Steam o instalou. Por padrão, o da última instalação, ou a cópia do Steam.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder the port is downloaded and built in. By default the one the last install used.</source>
        <translation>A pasta em que o port é baixado e compilado. Por padrão, a da última instalação.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t install FFmpeg, for the game&apos;s videos, with Homebrew.</source>
        <translation>Não instalar o FFmpeg, para os vídeos do jogo, com o Homebrew.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave the app in the code folder&apos;s build folder instead of copying it into Applications.</source>
        <translation>Deixar o app na pasta de compilação da pasta do código em vez de copiá-lo para Aplicativos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rehearse the install on a simulated Mac inside SANDBOX (see ./run).</source>
        <translation>Ensaiar a instalação em um Mac simulado dentro de SANDBOX (veja ./run).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Choose one of --install, --check, --check-for-updates and --remove.</source>
        <translation>Escolha uma destas opções: --install, --check, --check-for-updates ou --remove.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--yes goes with --remove.</source>
        <translation>--yes é usado com --remove.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>--%1 goes with --install.</source>
        <translation>--%1 é usado com --install.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalRun.cpp" line="+38"/>
        <source>Met: %1. %2</source>
        <extracomment>A requirement of the Mac that it meets: its title (%1) and what the check found (%2, a sentence).</extracomment>
        <translation>Atendido: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: %1. %2</source>
        <extracomment>A requirement the Mac meets only in part, which doesn&apos;t stop the install: its title (%1) and what to know (%2).</extracomment>
        <translation>Aviso: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing: %1. %2</source>
        <extracomment>A requirement the Mac doesn&apos;t meet: its title (%1) and what to do about it (%2, a sentence).</extracomment>
        <translation>Faltando: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t check: %1. %2</source>
        <extracomment>A requirement whose check couldn&apos;t finish: its title (%1) and what happened (%2, a sentence).</extracomment>
        <translation>Não foi possível verificar: %1. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Done: %1 (%2)</source>
        <extracomment>A step of the install that is finished (%1, its title), and how long it took (%2, as 1:05).</extracomment>
        <translation>Concluído: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed: %1 (%2)</source>
        <extracomment>A step of the install that went wrong (%1, its title), and how long it ran (%2, as 1:05).</extracomment>
        <translation>Falhou: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: %1 (%2)</source>
        <extracomment>A step of the install that Control-C stopped (%1, its title), and how long it ran (%2, as 1:05).</extracomment>
        <translation>Parado: %1 (%2)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This Mac doesn&apos;t meet the requirements above yet.</source>
        <translation>Este Mac ainda não atende aos requisitos acima.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>There&apos;s no copy of Galvorin Everline in your Steam libraries. Name the game with --game PATH.</source>
        <translation>Não há nenhuma cópia do Galvorin Everline nas suas bibliotecas do Steam. Indique o jogo com --game PATH.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Started: %1</source>
        <extracomment>A step of the install has begun; %1 is its title.</extracomment>
        <translation>Iniciado: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1% · %2</source>
        <extracomment>The install&apos;s progress line: how far it has got (%1 percent), the step that runs (%2, its title) and what that step says (%3).</extracomment>
        <translation>%1% · %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1% · %2 · %3</source>
        <translation>%1% · %2 · %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The install is done: the app is at %1.</source>
        <translation>A instalação terminou: o app está em %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The install is done.</source>
        <translation>A instalação terminou.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+25"/>
        <source>You stopped the install. Run the same command again to pick up where it left off.</source>
        <translation>Você parou a instalação. Execute o mesmo comando de novo para continuar de onde parou.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The whole log is in %1.</source>
        <translation>O registro completo está em %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stopping the install… Press Control-C again to end at once.</source>
        <translation>Parando a instalação… Pressione Control-C de novo para encerrar na hora.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalUpkeep.cpp" line="+26"/>
        <source>Galvorin Everline isn&apos;t installed here yet: install it with --install.</source>
        <translation>Galvorin Everline ainda não está instalado aqui: instale-o com --install.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>These go to the Trash:</source>
        <extracomment>Printed before the list of the items a removal moves to the Trash, one a line.</extracomment>
        <translation>Isto vai para o Lixo:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>Nothing was moved.</source>
        <translation>Nada foi movido.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Move them to the Trash? [y/N] </source>
        <extracomment>The question after the list of what goes to the Trash; the answer is typed: y or n.</extracomment>
        <translation>Movê-los para o Lixo? [s/N] </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>y yes</source>
        <translation>s sim</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/WelcomePage.cpp" line="+45"/>
        <source>Play Galvorin Everline on your Apple silicon Mac</source>
        <translation>Jogue Galvorin Everline no seu Mac com Apple silicon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Mac version of Galvorin Everline from 2013 is a 32-bit Intel app, and today&apos;s macOS can&apos;t open it. This installer rebuilds it so it runs natively on your Mac. It does all the work. You just answer a few questions.</source>
        <translation>A versão para Mac de Galvorin Everline, de 2013, é um app Intel de 32 bits, e o macOS de hoje não consegue abri-lo. Este instalador o recompila para rodar de forma nativa no seu Mac. Ele faz todo o trabalho; você só responde a algumas perguntas.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>You&apos;ll need:</source>
        <translation>Você vai precisar de:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Galvorin Everline for Mac, installed through Steam</source>
        <translation>Galvorin Everline para Mac, instalado pelo Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An internet connection</source>
        <translation>Uma conexão com a internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About 4 GB of free storage space</source>
        <translation>Cerca de 4&#xa0;GB de espaço de armazenamento livre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some time. The first install often takes 10 to 20 minutes, so keep your Mac plugged in</source>
        <translation>Um pouco de tempo. A primeira instalação costuma levar de 10 a 20 minutos, então deixe o seu Mac na tomada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Why so long? Your Mac rebuilds the game from your own copy. Nothing from the game is downloaded, which is also why you need to own it.</source>
        <translation>Por que demora tanto? O seu Mac recompila o jogo a partir da sua própria cópia. Nada do jogo é baixado, e é por isso também que você precisa tê-lo.</translation>
    </message>
</context>
</TS>
