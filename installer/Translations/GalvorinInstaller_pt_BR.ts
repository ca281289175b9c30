<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Stop installing?</source>
        <translation>Parar a instalação?</translation>
    </message>
    <message>
        <source>The game isn&apos;t finished yet. If you quit now, open the installer again later and it picks up where it left off.</source>
        <translation>A instalação ainda não terminou. Se você sair agora, abra o instalador de novo mais tarde e ele continua de onde parou.</translation>
    </message>
    <message>
        <source>Keep Installing</source>
        <translation>Continuar instalando</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Encerrar</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copiar detalhes</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drag Galvorin3.app here</source>
        <translation>Arraste o Galvorin3.app para cá</translation>
    </message>
    <message>
        <source>or Choose…</source>
        <translation>ou escolha…</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <source>Galvorin Everline is in your Applications folder, as %1. Open it from there or from Launchpad any time.</source>
        <translation>Galvorin Everline está na sua pasta Aplicativos, com o nome %1. Abra-o de lá ou pelo Launchpad quando quiser.</translation>
    </message>
    <message>
        <source>Galvorin Everline is ready. It&apos;s in %1.</source>
        <translation>Galvorin Everline está pronto. Ele está em %1.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Play Galvorin Everline</source>
        <translation>Jogar Galvorin Everline</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Bom saber</translation>
    </message>
    <message>
        <source>Set the resolution and full screen in the game&apos;s own graphics menu.</source>
        <translation>Ajuste a resolução e a tela cheia no próprio menu de gráficos do jogo.</translation>
    </message>
    <message>
        <source>Controllers work: connect one before or while the game runs. Xbox controllers rumble too.</source>
        <translation>Os controles funcionam: conecte um antes ou durante o jogo. Controles de Xbox também vibram.</translation>
    </message>
    <message>
        <source>fn+F12 shows or hides a performance overlay.</source>
        <translation>fn+F12 mostra ou oculta um indicador de desempenho.</translation>
    </message>
    <message>
        <source>The app is built from your copy of the game, so it&apos;s for you only: please don&apos;t share it.</source>
        <translation>O app foi criado a partir da sua cópia do jogo, então é só para você: por favor, não o compartilhe.</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Tudo pronto!</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>In Steam, right-click Galvorin Everline in your library, then Manage, then Browse local files. That opens the folder with Galvorin3.app in it. If the game isn&apos;t installed yet, install it in Steam on this Mac first.</source>
        <translation>No Steam, clique com o botão direito em Galvorin Everline na sua biblioteca, depois em Gerenciar e em Procurar arquivos locais. Isso abre a pasta que contém o Galvorin3.app. Se o jogo ainda não estiver instalado, instale-o primeiro pelo Steam neste Mac.</translation>
    </message>
    <message>
        <source>Where does Steam put it?</source>
        <translation>Onde o Steam guarda o jogo?</translation>
    </message>
    <message>
        <source>Where&apos;s your game?</source>
        <translation>Onde está o seu jogo?</translation>
    </message>
    <message>
        <source>The installer looks in your Steam libraries for Galvorin3.app. If it didn&apos;t find it, drag the game in, or the folder it&apos;s in.</source>
        <translation>O instalador procura o Galvorin3.app nas suas bibliotecas do Steam. Se ele não encontrou, arraste o jogo para cá, ou a pasta em que ele está.</translation>
    </message>
    <message>
        <source>Checking the game…</source>
        <translation>Verificando o jogo…</translation>
    </message>
</context>
<context>
    <name>GameResult</name>
    <message>
        <source>That isn&apos;t the Mac version of Galvorin Everline.</source>
        <translation>Esta não é a versão para Mac de Galvorin Everline.</translation>
    </message>
    <message>
        <source>This is a different version of the game.</source>
        <translation>Esta é uma versão diferente do jogo.</translation>
    </message>
    <message>
        <source>Found it! This is the right version of the game.</source>
        <translation>Achei! Esta é a versão certa do jogo.</translation>
    </message>
    <message>
        <source>There&apos;s no Galvorin3 program inside it. Choose Galvorin3.app, or the folder Steam installed it in.</source>
        <translation>Não há nenhum programa Galvorin3 aqui dentro. Escolha o Galvorin3.app, ou a pasta em que o Steam o instalou.</translation>
    </message>
    <message>
        <source>The port only works with the Steam version for Mac (by Movra). Copies from other stores, and the Windows version, are different builds. If Steam shows an update for the game, let it finish, then choose the game again.</source>
        <translation>O port só funciona com a versão do Steam para Mac (da Movra). Cópias de outras lojas e a versão para Windows são builds diferentes. Se o Steam mostrar uma atualização do jogo, deixe terminar e escolha o jogo de novo.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read this copy of the game.</source>
        <translation>Você não tem permissão para ler esta cópia do jogo.</translation>
    </message>
    <message>
        <source>The Galvorin3 program is inside it, but your account isn&apos;t allowed to read it. In the Finder, select Galvorin3.app and choose File &gt; Get Info. Under Sharing &amp; Permissions, give yourself Read access, then choose Apply to enclosed items from the menu at the bottom. Then choose the game again.</source>
        <translation>O programa Galvorin3 está dentro dele, mas sua conta não tem permissão para lê-lo. No Finder, selecione Galvorin3.app e escolha Arquivo &gt; Obter Informações. No canto inferior direito, clique no cadeado e digite sua senha; depois, em Compartilhamento e Permissões, mude o seu privilégio para “Ler e Gravar” (ou “Somente Leitura”) e escolha “Aplicar aos itens inclusos” no menu da parte de baixo. Em seguida, escolha o jogo de novo.</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <source>%1 %2</source>
        <comment>colour, then what the symbol shows</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>Galvorin Everline logo</source>
        <translation>Logotipo de Galvorin Everline</translation>
    </message>
    <message>
        <source>check mark</source>
        <translation>marca de seleção</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>xis</translation>
    </message>
    <message>
        <source>warning sign</source>
        <translation>sinal de aviso</translation>
    </message>
    <message>
        <source>empty circle</source>
        <translation>círculo vazio</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>nuvem</translation>
    </message>
    <message>
        <source>game controller</source>
        <translation>controle de jogo</translation>
    </message>
    <message>
        <source>Wi-Fi signal</source>
        <translation>sinal de Wi-Fi</translation>
    </message>
    <message>
        <source>internal drive</source>
        <translation>disco interno</translation>
    </message>
    <message>
        <source>power plug</source>
        <translation>tomada</translation>
    </message>
    <message>
        <source>thumbs up</source>
        <translation>joinha</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>chevron pointing right</source>
        <translation>seta para a direita</translation>
    </message>
    <message>
        <source>chevron pointing down</source>
        <translation>seta para baixo</translation>
    </message>
    <message>
        <source>play</source>
        <translation>reproduzir</translation>
    </message>
    <message>
        <source>seal with a check mark</source>
        <translation>selo com marca de seleção</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>azul-petróleo</translation>
    </message>
    <message>
        <source>stop mark</source>
        <extracomment>A square in a circle, the mark of a step the user stopped.</extracomment>
        <translation>símbolo de parada</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>%1% done</source>
        <translation>%1% concluído</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Ocultar detalhes</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalhes</translation>
    </message>
    <message>
        <source>The install stopped</source>
        <translation>A instalação parou</translation>
    </message>
    <message>
        <source>Installing…</source>
        <translation>Instalando…</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The installer couldn&apos;t write its log file; the install goes on without it.</source>
        <translation>O instalador não conseguiu gravar o arquivo de registro; a instalação continua sem ele.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>The disk this folder is on isn&apos;t connected. Connect it, or choose another folder.</source>
        <translation>O disco em que esta pasta está não está conectado. Conecte-o ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>The build can&apos;t work in a folder whose path has a colon in it.</source>
        <translation>Não é possível compilar em uma pasta cujo caminho tenha dois-pontos.</translation>
    </message>
    <message>
        <source>There is a file with that name.</source>
        <translation>Já existe um arquivo com esse nome.</translation>
    </message>
    <message>
        <source>This folder has other things in it. Choose an empty folder, or a new one.</source>
        <translation>Esta pasta já tem outras coisas dentro. Escolha uma pasta vazia ou uma nova.</translation>
    </message>
    <message>
        <source>The build can&apos;t work in a folder whose path has spaces in it.</source>
        <translation>Não é possível compilar em uma pasta cujo caminho tenha espaços.</translation>
    </message>
    <message>
        <source>Apple&apos;s developer tools are missing. Go back to Requirements and install them.</source>
        <translation>As ferramentas de desenvolvedor da Apple estão faltando. Volte para “Requisitos” e instale-as.</translation>
    </message>
    <message>
        <source>Homebrew isn&apos;t installed</source>
        <translation>O Homebrew não está instalado</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Já instalado</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files</source>
        <translation>
            <numerusform>%1 de %n arquivo</numerusform>
            <numerusform>%1 de %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Already converted from this copy of the game</source>
        <translation>Já convertido a partir desta cópia do jogo</translation>
    </message>
    <message>
        <source>About a minute</source>
        <translation>Cerca de um minuto</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;download the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Baixar o port”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;download the rest of the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Baixar o resto do port”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;set up the build tools&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Preparar as ferramentas de compilação”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;install ffmpeg, for the videos&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Instalar o FFmpeg, para os vídeos”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;connect to your game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Conectar ao seu jogo”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;convert the game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Converter o jogo”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;build the game (the longest step)&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Compilar o jogo (a etapa mais longa)”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;make the app&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Criar o app”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <source>Something went wrong while doing &quot;put it in your applications folder&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Algo deu errado na etapa “Colocar na pasta Aplicativos”. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the internet. Check your Wi-Fi, then click Try Again.</source>
        <translation>Não foi possível acessar a internet. Verifique o seu Wi-Fi e clique em “Tentar de novo”.</translation>
    </message>
    <message>
        <source>Your Mac ran out of storage space. Free up some space (about 4 GB), then click Try Again.</source>
        <translation>O seu Mac ficou sem espaço de armazenamento. Libere um pouco de espaço (cerca de 4&#xa0;GB) e clique em “Tentar de novo”.</translation>
    </message>
    <message>
        <source>Apple&apos;s developer tools aren&apos;t working. Go back to Requirements and install them again.</source>
        <translation>As ferramentas de desenvolvedor da Apple não estão funcionando. Volte para “Requisitos” e instale-as de novo.</translation>
    </message>
    <message>
        <source>Your copy of the game is a different version from the one this port was made for. Go back to Your Game and choose the Steam copy of Galvorin Everline for Mac.</source>
        <translation>A sua cópia do jogo é de uma versão diferente daquela para a qual este port foi feito. Volte para “Seu jogo” e escolha a cópia do Steam de Galvorin Everline para Mac.</translation>
    </message>
    <message>
        <source>Downloading the port: %1%</source>
        <translation>Baixando o port: %1%</translation>
    </message>
    <message>
        <source>Downloading the game engine: %1%</source>
        <translation>Baixando o motor do jogo: %1%</translation>
    </message>
    <message>
        <source>Unpacking the port: %1%</source>
        <translation>Descompactando o port: %1%</translation>
    </message>
    <message>
        <source>Unpacking the game engine: %1%</source>
        <translation>Descompactando o motor do jogo: %1%</translation>
    </message>
    <message>
        <source>This folder is inside another git project, so the installer won&apos;t change it. Choose an empty folder, or a new one.</source>
        <translation>Esta pasta está dentro de outro projeto git, então o instalador não vai alterá-la. Escolha uma pasta vazia ou uma nova.</translation>
    </message>
    <message>
        <source>This folder has the port&apos;s files but not their git history, so the installer can&apos;t update them. Choose an empty folder, or a new one.</source>
        <translation>Esta pasta tem os arquivos do port, mas não o histórico git deles, então o instalador não consegue atualizá-los. Escolha uma pasta vazia ou uma nova.</translation>
    </message>
    <message>
        <source>This folder&apos;s git history can&apos;t be read, so the installer can&apos;t update it. Choose an empty folder, or a new one.</source>
        <translation>Não é possível ler o histórico git desta pasta, então o instalador não consegue atualizá-la. Escolha uma pasta vazia ou uma nova.</translation>
    </message>
    <message>
        <source>Download the rest of the port</source>
        <translation>Baixar o resto do port</translation>
    </message>
    <message>
        <source>Download the port</source>
        <translation>Baixar o port</translation>
    </message>
    <message>
        <source>Set up the build tools</source>
        <translation>Preparar as ferramentas de compilação</translation>
    </message>
    <message>
        <source>Install FFmpeg, for the videos</source>
        <translation>Instalar o FFmpeg, para os vídeos</translation>
    </message>
    <message>
        <source>Connect to your game</source>
        <translation>Conectar ao seu jogo</translation>
    </message>
    <message>
        <source>Convert the game</source>
        <translation>Converter o jogo</translation>
    </message>
    <message>
        <source>Build the game (the longest step)</source>
        <translation>Compilar o jogo (a etapa mais longa)</translation>
    </message>
    <message>
        <source>Make the app</source>
        <translation>Criar o app</translation>
    </message>
    <message>
        <source>Put it in your Applications folder</source>
        <translation>Colocar na pasta Aplicativos</translation>
    </message>
    <message>
        <source>Another installer is working in this folder.</source>
        <translation>Outro instalador já está trabalhando nesta pasta.</translation>
    </message>
    <message>
        <source>Ending what an earlier install left running</source>
        <translation>Encerrando o que uma instalação anterior deixou rodando</translation>
    </message>
    <message>
        <source>You stopped the install. Click Try Again to pick up where it left off.</source>
        <translation>Você parou a instalação. Clique em “Tentar de novo” para continuar de onde parou.</translation>
    </message>
    <message>
        <source>Choose Galvorin3.app, the game Steam installed (or the folder it is in).</source>
        <translation>Escolha o Galvorin3.app, o jogo que o Steam instalou (ou a pasta em que ele está).</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Choose where the port&apos;s code goes. A folder named galvorin-everline-recomp is made in it.</source>
        <translation>Escolha onde colocar o código do port. Uma pasta chamada galvorin-everline-recomp será criada dentro dela.</translation>
    </message>
    <message>
        <source>This isn&apos;t a whole path to a folder: it must begin with /. Choose the folder again.</source>
        <translation>Este não é o caminho completo de uma pasta: ele precisa começar com /. Escolha a pasta de novo.</translation>
    </message>
    <message>
        <source>A name in this path is longer than the disk allows. Choose a shorter name.</source>
        <translation>Um nome neste caminho é mais longo do que o disco permite. Escolha um nome mais curto.</translation>
    </message>
    <message>
        <source>This path goes through a link that leads nowhere. Choose another folder.</source>
        <translation>Este caminho passa por um link que não leva a lugar nenhum. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Part of this path is a file, not a folder. Choose another folder.</source>
        <translation>Uma parte deste caminho é um arquivo, não uma pasta. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The installer can&apos;t make a folder there. Choose a folder you can change, such as one in your home folder.</source>
        <translation>O instalador não consegue criar uma pasta ali. Escolha uma pasta que você possa alterar, por exemplo uma na sua pasta de início.</translation>
    </message>
    <message>
        <source>The older copy of the app couldn&apos;t be moved to the Trash. Move it to the Trash yourself, then click Try Again.</source>
        <translation>Não foi possível mover a cópia anterior do app para o Lixo. Mova-a você mesmo para o Lixo e clique em “Tentar de novo”.</translation>
    </message>
    <message>
        <source>The game changed while it was being converted; Steam may be updating it. Let Steam finish, then click Try Again.</source>
        <translation>O jogo mudou enquanto era convertido; talvez o Steam esteja atualizando-o. Deixe o Steam terminar e clique em “Tentar de novo”.</translation>
    </message>
    <message>
        <source>Apple&apos;s license for the developer tools isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal, then click Try Again.</source>
        <translation>A licença da Apple para as ferramentas de desenvolvedor ainda não foi aceita. Abra o Xcode uma vez e aceite-a, ou execute “sudo xcodebuild -license accept” no Terminal. Depois, clique em “Tentar de novo”.</translation>
    </message>
    <message>
        <source>The app was made, but macOS wouldn&apos;t accept its signature, so it wouldn&apos;t open. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>O app foi criado, mas o macOS não aceita a assinatura dele, então ele não abriria. Clique em “Tentar de novo”. Se falhar de novo, clique em “Copiar detalhes” e envie para quem está ajudando você, ou publique em uma issue na página do projeto no GitHub.</translation>
    </message>
    <message>
        <source>Homebrew packages installed: %1</source>
        <extracomment>The FFmpeg step&apos;s note: how many packages Homebrew has put in place so far.</extracomment>
        <translation>Pacotes do Homebrew instalados: %1</translation>
    </message>
    <message>
        <source>Downloading Homebrew packages…</source>
        <extracomment>The FFmpeg step&apos;s note while Homebrew downloads what it will install.</extracomment>
        <translation>Baixando pacotes do Homebrew…</translation>
    </message>
    <message>
        <source>This path has a character that no file name can hold. Choose the folder again.</source>
        <translation>Este caminho tem um caractere que nenhum nome de arquivo pode conter. Escolha a pasta novamente.</translation>
    </message>
    <message>
        <source>This path is longer than your Mac allows. Choose a folder with a shorter path.</source>
        <translation>Este caminho é mais longo do que o seu Mac permite. Escolha uma pasta com um caminho mais curto.</translation>
    </message>
    <message>
        <source>The build can&apos;t work in a folder whose path has a tab or a line break in it.</source>
        <translation>A compilação não funciona em uma pasta cujo caminho tenha uma tabulação ou uma quebra de linha.</translation>
    </message>
    <message>
        <source>The port can&apos;t be found at its address: it may have moved or been made private. Look for news on the project&apos;s GitHub page, or ask whoever is helping you, then click Try Again.</source>
        <translation>O port não foi encontrado no seu endereço: ele pode ter sido movido ou se tornado privado. Procure novidades na página do projeto no GitHub ou pergunte a quem está ajudando você e depois clique em Tentar de novo.</translation>
    </message>
    <message>
        <source>The installer can&apos;t keep other installers out of this folder, because it can&apos;t write beside it or in your Library folder. Choose a folder you can change, such as one in your home folder.</source>
        <translation>O instalador não consegue impedir que outros instaladores usem esta pasta, porque não consegue gravar ao lado dela nem na sua pasta Biblioteca. Escolha uma pasta que você possa alterar, como uma na sua pasta pessoal.</translation>
    </message>
    <message>
        <source>The installer won&apos;t use this lock file, because it isn&apos;t a plain file of yours. Delete it, then click Try Again:</source>
        <translation>O instalador não usará este arquivo de bloqueio, porque ele não é um arquivo comum seu. Apague-o e clique em Tentar de novo:</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Galvorin Everline for Apple Silicon (rehearsal)</source>
        <translation>Galvorin Everline para Apple silicon (ensaio)</translation>
    </message>
    <message>
        <source>Galvorin Everline for Apple Silicon</source>
        <translation>Galvorin Everline para Apple silicon</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Put the game in my Applications folder</source>
        <translation>Colocar o jogo na minha pasta Aplicativos</translation>
    </message>
    <message>
        <source>So you can open it from Launchpad or the Applications folder, like any app.</source>
        <translation>Assim você pode abri-lo pelo Launchpad ou pela pasta Aplicativos, como qualquer app.</translation>
    </message>
    <message>
        <source>Install FFmpeg, so the game&apos;s videos play</source>
        <translation>Instalar o FFmpeg, para os vídeos do jogo funcionarem</translation>
    </message>
    <message>
        <source>Adds FFmpeg with Homebrew. Without it, the videos stay black and silent.</source>
        <translation>Adiciona o FFmpeg com o Homebrew. Sem ele, os vídeos ficam pretos e mudos.</translation>
    </message>
    <message>
        <source>Convert the game again, even if it was converted before</source>
        <translation>Converter o jogo de novo, mesmo que já tenha sido convertido</translation>
    </message>
    <message>
        <source>Code folder</source>
        <translation>Pasta do código</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Pronto para instalar</translation>
    </message>
    <message>
        <source>Click Install to start. You can use your Mac for other things while it works.</source>
        <translation>Clique em Instalar para começar. Você pode usar o seu Mac para outras coisas enquanto isso.</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta pasta</translation>
    </message>
    <message>
        <source>It can go in %1 instead, whose path has no spaces.</source>
        <translation>Ele pode ficar em %1, cujo caminho não tem espaços.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>Requirements</name>
    <message>
        <source>A Mac with an Apple chip</source>
        <translation>Um Mac com chip Apple</translation>
    </message>
    <message>
        <source>Yours has one.</source>
        <translation>O seu tem.</translation>
    </message>
    <message>
        <source>Sorry: this only works on Macs with an Apple chip (M1 or newer).</source>
        <translation>Desculpe: isto só funciona em Macs com chip Apple (M1 ou mais recente).</translation>
    </message>
    <message>
        <source>macOS 14 Sonoma or newer</source>
        <translation>macOS 14 Sonoma ou mais recente</translation>
    </message>
    <message>
        <source>This isn&apos;t macOS.</source>
        <translation>Isto não é macOS.</translation>
    </message>
    <message>
        <source>You have macOS %1.</source>
        <translation>Você tem o macOS %1.</translation>
    </message>
    <message>
        <source>You have macOS %1. Update it in System Settings, General, Software Update.</source>
        <translation>Você tem o macOS %1. Atualize em Ajustes do Sistema, Geral, Atualização de Software.</translation>
    </message>
    <message>
        <source>Apple&apos;s developer tools</source>
        <translation>Ferramentas de desenvolvedor da Apple</translation>
    </message>
    <message>
        <source>Installed. Your Mac uses these to build the game.</source>
        <translation>Instaladas. O seu Mac usa essas ferramentas para compilar o jogo.</translation>
    </message>
    <message>
        <source>Free from Apple. Your Mac uses them to build the game.</source>
        <translation>Gratuitas, da Apple. O seu Mac usa essas ferramentas para compilar o jogo.</translation>
    </message>
    <message>
        <source>FFmpeg, for the game&apos;s videos</source>
        <translation>FFmpeg, para os vídeos do jogo</translation>
    </message>
    <message>
        <source>Installed.</source>
        <translation>Instalado.</translation>
    </message>
    <message>
        <source>Not installed yet. The installer can add it with Homebrew (an option on a later page). Without it the game runs, but its videos stay black and silent.</source>
        <translation>Ainda não instalado. O instalador pode adicioná-lo com o Homebrew (uma opção em uma página seguinte). Sem ele, o jogo roda, mas os vídeos ficam pretos e mudos.</translation>
    </message>
    <message>
        <source>Not installed. Without it the game runs, but its videos stay black and silent. It&apos;s optional: to add it, install Homebrew from %1, then open this installer again.</source>
        <translation>Não instalado. Sem ele, o jogo roda, mas os vídeos ficam pretos e mudos. É opcional: para adicioná-lo, instale o Homebrew a partir de %1 e abra este instalador de novo.</translation>
    </message>
    <message>
        <source>Storage space</source>
        <translation>Espaço de armazenamento</translation>
    </message>
    <message>
        <source>Only %1 GB free. It needs about 4 GB: delete some things first.</source>
        <translation>Só %1&#xa0;GB livres. São necessários cerca de 4&#xa0;GB: apague algumas coisas primeiro.</translation>
    </message>
    <message>
        <source>%1 GB free. Enough.</source>
        <translation>%1&#xa0;GB livres. É suficiente.</translation>
    </message>
    <message>
        <source>Installed, but Apple&apos;s license for them isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal.</source>
        <translation>Instaladas, mas a licença da Apple para elas ainda não foi aceita. Abra o Xcode uma vez e aceite-a, ou execute “sudo xcodebuild -license accept” no Terminal.</translation>
    </message>
    <message>
        <source>The check couldn&apos;t finish. It runs again in a moment.</source>
        <translation>A verificação não conseguiu terminar. Ela será feita de novo em instantes.</translation>
    </message>
</context>
<context>
    <name>RequirementsPage</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Faltando</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Your Mac is ready. Click Continue.</source>
        <translation>O seu Mac está pronto. Clique em Continuar.</translation>
    </message>
    <message>
        <source>Checking your Mac</source>
        <translation>Verificando o seu Mac</translation>
    </message>
    <message>
        <source>Install Developer Tools</source>
        <translation>Instalar ferramentas de desenvolvedor</translation>
    </message>
    <message>
        <source>A box from Apple should pop up. Click Install, then Agree. It downloads for about 5 to 15 minutes. Leave this window open: it will notice by itself when they&apos;re done.</source>
        <translation>Uma janela da Apple deve aparecer. Clique em Instalar e depois em Concordo. O download leva cerca de 5 a 15 minutos. Deixe esta janela aberta: ela detecta sozinha quando a instalação terminar.</translation>
    </message>
    <message>
        <source>Waiting for the developer tools…</source>
        <translation>Aguardando as ferramentas de desenvolvedor…</translation>
    </message>
    <message>
        <source>Not known yet</source>
        <translation>Ainda não se sabe</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Introduction</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Requisitos</translation>
    </message>
    <message>
        <source>Your Game</source>
        <translation>Seu jogo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilação</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, etapa %2 de %3</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
</context>
<context>
    <name>StepRow</name>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A step the user&apos;s Stop ended, as a screen reader says it.</extracomment>
        <translation>Parado</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Play Galvorin Everline on your Apple Silicon Mac</source>
        <translation>Jogue Galvorin Everline no seu Mac com Apple silicon</translation>
    </message>
    <message>
        <source>The Mac version of Galvorin Everline from 2013 is a 32-bit Intel app, and today&apos;s macOS can&apos;t open it. This installer rebuilds it so it runs natively on your Mac. It does all the work. You just answer a few questions.</source>
        <translation>A versão para Mac de Galvorin Everline, de 2013, é um app Intel de 32 bits, e o macOS de hoje não consegue abri-lo. Este instalador o recompila para rodar de forma nativa no seu Mac. Ele faz todo o trabalho; você só responde a algumas perguntas.</translation>
    </message>
    <message>
        <source>You&apos;ll need:</source>
        <translation>Você vai precisar de:</translation>
    </message>
    <message>
        <source>Galvorin Everline for Mac, installed through Steam</source>
        <translation>Galvorin Everline para Mac, instalado pelo Steam</translation>
    </message>
    <message>
        <source>An internet connection</source>
        <translation>Uma conexão com a internet</translation>
    </message>
    <message>
        <source>About 4 GB of free storage space</source>
        <translation>Cerca de 4&#xa0;GB de espaço de armazenamento livre</translation>
    </message>
    <message>
        <source>Some time. The first install often takes 10 to 20 minutes, so keep your Mac plugged in</source>
        <translation>Um pouco de tempo. A primeira instalação costuma levar de 10 a 20 minutos, então deixe o seu Mac na tomada</translation>
    </message>
    <message>
        <source>Why so long? Your Mac rebuilds the game from your own copy. Nothing from the game is downloaded, which is also why you need to own it.</source>
        <translation>Por que demora tanto? O seu Mac recompila o jogo a partir da sua própria cópia. Nada do jogo é baixado, e é por isso também que você precisa tê-lo.</translation>
    </message>
</context>
</TS>
