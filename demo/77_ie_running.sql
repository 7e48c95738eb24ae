-- Two further lines, one in SL and one in KB, each with a QN in production
-- (process state "2" and "1") and the QNs that follow it, for the machine
-- department's preparation notice. The lines take their figures from T001U
-- and T101K but stay out of the active board lines; their QNs' projects
-- (ORIA...) belong to no other demo file, so the board's QNs stay as they are.

insert into tblline (pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line)
  select 'T031U',tplant,tshop,'31',ttype,ttype1,'ORIA',ldesc1,ldate,0,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line
  from tblline where pline = 'T001U';
insert into tblline (pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line)
  select 'T131K',tplant,tshop,'31',ttype,ttype1,'ORIA',ldesc1,ldate,0,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line
  from tblline where pline = 'T101K';

SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable plant varchar(5);
declare variable shop varchar(10);
declare variable cust varchar(4);
declare variable pt varchar(1);
declare variable style varchar(35);
declare variable state varchar(3);
declare variable n integer;
declare variable i integer;
declare variable d date;
declare variable qty integer;
declare variable job varchar(10);
begin
  for select pline, tplant, tshop, 'ORIA', iif(tplant = 'SL', 'U', 'B'),
             iif(tplant = 'SL', 'LEGD-U-0100', 'NOVA-B-0400'), iif(tplant = 'SL', '2', '1'),
             iif(tplant = 'SL', 5, 3)
        from tblline where pline in ('T031U', 'T131K') order by pline
        into :line, :plant, :shop, :cust, :pt, :style, :state, :n
  do
  begin
    -- The QN in production started three days ago; each follower starts where
    -- the one before it finishes.
    d = dateadd(-3 day to current_date);
    i = 0;
    while (i <= n) do
    begin
      i = i + 1;
      qty = 1200 + 300 * mod(i, 3);
      job = 'W77' || iif(plant = 'SL', '1', '2') || lpad(cast(i as varchar(2)), 2, '0');
      insert into tblshedule (pline, seq, tplant, tshop, sopno, ordline, j_no, j2_job, rwo, cwono1, fccs, acol, artno,
          cstyle, flag6, qty, scqty, flag1, flag3, lflag, yzh, tmu, asah, fyl, tbu, xs, pflag1, trs, lstrs, awf, ysjhl,
          kdjs, zktd, sctd, sclhjs, zhjs, bcjs, bzjs, xjs, cfksrq, cfwcrq)
        values (:line, :i, :plant, :shop, 'SO' || :job, 1, 'ORIA' || iif(:plant = 'SL', '0771', '0772'), :job, '1/1',
          :job || '-001', '1/1', '0' || :i, :cust || '-' || :pt || '01-0' || :i, :style, :pt || '1', :qty, :qty, '2',
          iif(:i = 1, :state, null), '!1', 0, 0.25, 0.28, 1, 90, 1, '1', 30, 30, 30, 85, 0, 0, 0, 0, 0, 0, 4, 60,
          :d, dateadd(6 day to :d));
      d = dateadd(7 day to d);
    end
  end
end^
SET TERM ; ^
